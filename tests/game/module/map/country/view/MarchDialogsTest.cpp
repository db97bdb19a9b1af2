// The scout, rally and reinforce dialogs of a tapped map object: the scout
// dialog's own time query, the answer it takes, its scout march; the rally
// dialog's five times and hand-over; the reinforce bar and hand-over; and
// what each does once the object has left the map store.

#include "MarchSetUpFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/others/CustomCheakBox2.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/text/TimeUtils.h"
#include "game/module/map/country/view/buildUI/MapRallyAlertRender.h"
#include "game/module/map/country/view/buildUI/MapReinforceAlertRender.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ToggleGroup.h"

namespace {

using game::UInt64;
using marchsetup::Bytes;
using marchsetup::WireBytes;

// Opens the dialogs on a stored map object and checks their texts, the bytes they send and the
// march they hand over. object() fills the map store, which the dialogs look the id up in, and
// open() shows a dialog and returns it. From there a tap leads either to a message, read with
// sent() and compared with scout(), or to the army panel, with the choice left in CountryData's
// mMarch. sent() gives only what was sent since its last call, so the order of the calls matters.
class MarchDialogsTest : public marchsetup::MarchSetUpFixture {
protected:
    // The id must fit in 32 bits, since the upper half of the stored id is set to zero.
    static void object(uint64_t id, uint32_t kingdom, uint32_t x, uint32_t y) {
        auto vo = std::make_shared<game::MapBuildReceiveVo>();
        vo->i64MapDataID = UInt64(static_cast<uint32_t>(id), 0);
        vo->sServerGroup = kingdom;
        vo->sPosX = x;
        vo->sPosY = y;
        game::MapInfoData::getInstance().add(vo);
    }
    // Shows the dialog, then finds it again by the class's RENDER_ID. The result is null if no
    // such alert is open or its content has another type, so callers check it before use.
    template <typename T>
    static std::shared_ptr<T> open(std::any data) {
        engine::JAlert::showRender<T>(std::move(data));
        auto alert = engine::JAlert::getAlertById(T::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<T>(alert->itemRender()) : nullptr;
    }
    // Builds the expected message: the number 5207 as 16 bits, then the operate body. Action 6 is
    // the time query sent on opening, action 1 the scout march sent by the button.
    static Bytes scout(uint32_t action, uint32_t x, uint32_t y) {
        Bytes bytes = WireBytes().u16(5207);
        Bytes body = marchsetup::operateBody(action, 1, 0, 0, x, y, UInt64(), UInt64(), {});
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }
};

TEST_F(MarchDialogsTest, TheScoutDialogTakesOnlyTheAnswerForItsCellAndSendsItsMarch) {
    object(77, 3, 120, 400);
    auto dialog = open<game::MapScoutAlertRender>(std::string("77"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->targetText()->text(), "map.country.mapScoutAlertRender.address Z_KXY:3 :120 :400");
    auto bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nettest::hex(bodies[0]), nettest::hex(scout(6, 120, 400)));
    EXPECT_EQ(dialog->timeText()->text(), "00:00:00");
    EXPECT_EQ(dialog->costText()->text(), "0");

    // Each of these two answers is wrong in one respect only, the first in its x and the second in
    // its action, so both are shown to be compared.
    operateReply(6, 30, 900, 121, 400);  // another cell's answer
    operateReply(1, 30, 900, 120, 400);  // another action
    EXPECT_EQ(dialog->timeText()->text(), "00:00:00");
    // 75 seconds are one minute and 15, and 12500 divided by 1000 gives 12.5K.
    operateReply(6, 75, 12500, 120, 400);
    EXPECT_EQ(dialog->timeText()->text(), "00:01:15");
    EXPECT_EQ(dialog->costText()->text(), "12.5K");

    tap(dialog->scoutButton());
    bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nettest::hex(bodies[0]), nettest::hex(scout(1, 120, 400)));
    EXPECT_TRUE(game::CountryData::getInstance().mReqFollowing);
    EXPECT_FALSE(engine::JAlert::getAlertById(game::MapScoutAlertRender::RENDER_ID));
    operateReply(6, 99, 1, 120, 400);  // after it closed: heard by nobody, no crash
}

// No object 78 is stored. The dialog still opens, but with an empty target and no query, and its
// button closes it without sending.
TEST_F(MarchDialogsTest, AGoneObjectIsNeitherAskedForNorScouted) {
    auto dialog = open<game::MapScoutAlertRender>(std::string("78"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->targetText()->text(), "");
    EXPECT_TRUE(sent().empty());
    tap(dialog->scoutButton());
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(engine::JAlert::hasOne());
}

TEST_F(MarchDialogsTest, TheRallyDialogShowsFiveShortenedTimesAndHandsTheChoiceOver) {
    object(80, 1, 50, 60);
    auto plain = open<game::MapRallyAlertRender>(std::string("80"));
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->boxes().size(), 5u);
    EXPECT_EQ(plain->group()->selectedIndex(), 0) << "the first is chosen";
    EXPECT_EQ(plain->boxes()[1]->label()->htmlText(), game::TimeUtils::convertStringToDate4(900));
    engine::JAlert::closeAll();

    // The attribute counts hundredths of a percent: 1500 is 15%, so 85% of each time remains. The
    // dialog before had to be closed first, as the next one reads the value on opening.
    game::CityData::player->userAtts.set(62, 1500);
    auto rally = open<game::MapRallyAlertRender>(std::string("80"));
    ASSERT_TRUE(rally);
    // The full times are 300, 900, 1800, 3600 and 28800 seconds; 900 times 0.85 gives 765.
    const int64_t kept[] = {255, 765, 1530, 3060, 24480};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(rally->boxes()[i]->label()->htmlText(), game::TimeUtils::convertStringToDate4(kept[i]) +
                                                              "<font color='#7cd67c'>(map.word9615%)</font>")
            << i;
    // 15.5% off 300 leaves 253.5, which is rounded up to 254, and the label keeps the decimal of
    // the percentage.
    EXPECT_EQ(game::MapRallyAlertRender::timeLabel(300, 1550),
              game::TimeUtils::convertStringToDate4(254) + "<font color='#7cd67c'>(map.word9615.5%)</font>");
    // Index 3 is the fourth time and arrives in the march as param 4, since param counts from one.
    rally->group()->setSelectedIndex(3);
    tap(rally->setButton());
    auto panel = openPanel<game::ChooseArmyOutMediator>();
    ASSERT_TRUE(panel);
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    EXPECT_EQ(march->marchType, 7u);
    EXPECT_EQ(march->param, 4u);
    EXPECT_EQ(march->pos, (rt::Point{50, 60}));
    EXPECT_EQ(march->data, 180u) << "every troop but wall units";
    EXPECT_FALSE(engine::JAlert::hasOne());
}

TEST_F(MarchDialogsTest, TheReinforceTitleStandsInTheMiddleOfTheFramesTopBand) {
    object(90, 1, 70, 80);
    auto dialog = open<game::MapReinforceAlertRender>(
        engine::RenderParams{{"id64", std::string("90")}, {"embassy", 5000}, {"reachEmbassy", 3000}});
    ASSERT_TRUE(dialog);
    // The frame must stay the dialog's first child, or the cast gives null and the check below
    // stops the test.
    auto frame = std::dynamic_pointer_cast<game::JAlertBg>(dialog->getChildAt(0));
    ASSERT_TRUE(frame && frame->top());
    // Both boxes are measured in the dialog's coordinates, so their middles can be compared
    // whatever the frame's own offset is.
    const rt::Rectangle band = frame->top()->getBounds(dialog.get());
    const rt::Rectangle title = dialog->titleText()->getBounds(dialog.get());
    EXPECT_NEAR(title.y + title.height / 2, band.y + band.height / 2, 1.0);
}

TEST_F(MarchDialogsTest, TheReinforceDialogShowsTheEmbassyAndHandsTheRoomOver) {
    object(90, 1, 70, 80);
    auto dialog = open<game::MapReinforceAlertRender>(
        engine::RenderParams{{"id64", std::string("90")}, {"embassy", 5000}, {"reachEmbassy", 3000}});
    ASSERT_TRUE(dialog);
    // 3000 of 5000 fills 0.6 of the bar. The room left, 2000, is what the march carries as data
    // after the tap.
    EXPECT_DOUBLE_EQ(dialog->bar()->progress(), 0.6);
    EXPECT_EQ(dialog->roomText()->text(), "3000/5000");
    tap(dialog->reinforceButton());
    auto panel = openPanel<game::ChooseArmyOutMediator>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->view()->generalItem()->masked());
    const auto& march = game::CountryData::getInstance().mMarch;
    ASSERT_TRUE(march);
    EXPECT_EQ(march->marchType, 6u);
    EXPECT_EQ(march->data, 2000u);
    EXPECT_EQ(panel->view()->totalText()->text(), "0/100");
    // Without this the army panel would still be open at the last check, which expects none.
    engine::PanelManager::instance().removeAllPanel();

    struct Case {
        int embassy, reach;
        double fill;
        const char* text;
        uint32_t room;
    };
    // The edge cases: 300 of 100 would fill three times over and leave minus 200, so the bar stops
    // at 1 and the unsigned room at 0; an embassy of 0 must give an empty bar, not a division by
    // zero.
    for (const Case& c :
         {Case{100, 300, 1.0, "300/100", 0u}, Case{0, 0, 0.0, "0/0", 0u}, Case{0, 40, 0.0, "40/0", 0u}}) {
        auto full = open<game::MapReinforceAlertRender>(engine::RenderParams{
            {"id64", std::string("90")}, {"embassy", c.embassy}, {"reachEmbassy", c.reach}});
        ASSERT_TRUE(full);
        EXPECT_DOUBLE_EQ(full->bar()->progress(), c.fill) << c.text;
        EXPECT_EQ(full->roomText()->text(), c.text);
        EXPECT_EQ(full->room(), c.room);
        // Closes this case's dialog, so that the lookup by id in open() finds the next one.
        engine::JAlert::closeAll();
    }

    // The object gone: the button only closes.
    game::MapInfoData::getInstance().remove(UInt64(90, 0), true);
    auto gone = open<game::MapReinforceAlertRender>(
        engine::RenderParams{{"id64", std::string("90")}, {"embassy", 10}, {"reachEmbassy", 1}});
    tap(gone->reinforceButton());
    EXPECT_FALSE(openPanel<game::ChooseArmyOutMediator>());
    EXPECT_FALSE(engine::JAlert::hasOne());
}

}  // namespace
