// The troop chooser: the shared cap, the re-limit when the general changes,
// fill, the locked types, the time queries and the start; and the sweep's
// runs and its start without troops.
#include <gtest/gtest.h>

#include "CheckPointFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/unit/ChooseUint.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/checkPoint/view/ChooseMilitaryAlertRender.h"
#include "game/module/checkPoint/view/ChooseMilitaryListItem.h"
#include "game/module/checkPoint/view/MapCheckPointSweepAlertRender.h"
#include "game/module/map/country/view/buildUI/ChooseGeneralItem.h"

namespace checkpointtest {
namespace {

using game::UInt64;

class CheckPointChooserTest : public CheckPointFixture {
protected:
    void SetUp() override {
        // A skip in the base SetUp returns from that function alone, so this one has to ask before
        // it touches the player.
        CheckPointFixture::SetUp();
        if (IsSkipped()) return;
        // Caps of 1000 without a general, 1500 with general 101 (+50 %), 1000 with 102.
        game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, 1000);
    }
    // The pending march carries type 9 and the object's position, and its param the stage; these
    // values come back in the bodies the tests expect. The default 2005 is an ordinary stage of
    // chapter 2 that costs 5.
    std::shared_ptr<game::ChooseMilitaryAlertRender> openChooser(uint32_t id = 2005) {
        pending(9, 120, 400);
        game::CountryData::getInstance().mMarch->param = id;
        engine::JAlert::showRender<game::ChooseMilitaryAlertRender>(
            engine::RenderParams{{"checkPointId", id}});
        frame();
        return dialog<game::ChooseMilitaryAlertRender>();
    }
    // Prepares the same pending march as the chooser, but opens the sweep dialog. Tests mark the
    // stage as passed before calling it.
    std::shared_ptr<game::MapCheckPointSweepAlertRender> openSweep(uint32_t id) {
        pending(9, 120, 400);
        game::CountryData::getInstance().mMarch->param = id;
        engine::JAlert::showRender<game::MapCheckPointSweepAlertRender>(
            engine::RenderParams{{"checkPointId", id}});
        frame();
        return dialog<game::MapCheckPointSweepAlertRender>();
    }
    // Sets the slider's value directly instead of moving it by touch. A missing row fails the
    // test, but the assertion leaves just this helper, which is why it returns nothing.
    static void drag(const game::ChooseMilitaryAlertRender& chooser, int index, uint32_t value) {
        auto row = chooser.row(index);
        ASSERT_TRUE(row) << index;
        row->slider()->setValue(value);
    }
    // Makes a troop type depend on a tech. With a status the tech is put in the tech list as well;
    // without one the list gets no entry, so the state of the research stays unknown.
    void research(uint32_t army, uint32_t tech, std::optional<uint32_t> status) {
        auto row = *store->armyType.get(army);
        row.pretechtype = tech;
        store->armyType.add(army, row);
        if (!status) return;
        auto vo = std::make_shared<game::TechItemVo>();
        vo->id = tech;
        vo->status = *status;
        game::TechInfoData::getInstance().createTechList().push_back(vo);
    }
};

// Without a general the cap is 1000. Row 0 takes 600, so asking for 1000 in row 1 leaves it with
// the remaining 400.
TEST_F(CheckPointChooserTest, TheRowsShareOneCap) {
    auto chooser = openChooser();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->values(), (std::vector<uint32_t>{0, 0, 0}));
    drag(*chooser, 0, 600);
    drag(*chooser, 1, 1000);
    EXPECT_EQ(chooser->values(), (std::vector<uint32_t>{600, 400, 0}));
    EXPECT_EQ(chooser->row(1)->input()->text(), "400");
    // rfind with position 0 returning 0 means the text starts with these words; what follows them
    // is left open.
    EXPECT_EQ(chooser->totalText()->text().rfind("1000/1000   (tipsMaxArmy)", 0), 0u)
        << chooser->totalText()->text();
    // No general: the start stays off and no time is asked.
    EXPECT_FALSE(chooser->startButton()->enabled());
    EXPECT_EQ(chooser->timeText()->text(), "00:00");
    EXPECT_EQ(countOperate(sent(), 6), 0u);
    // Typing more than the cap into a box keeps the room left.
    chooser->row(2)->input()->setText("99999");
    // The rows above already use 600 + 400 of 1000, so there is no room for the typed number. Once
    // row 1 is emptied the same input gives 400.
    EXPECT_EQ(chooser->values()[2], 0u);
    drag(*chooser, 1, 0);
    chooser->row(2)->input()->setText("99999");
    EXPECT_EQ(chooser->values()[2], 400u);
}

// The sample app's troop pictures are larger than the row's cell: each stays inside its row.
TEST_F(CheckPointChooserTest, EveryTroopPictureStandsInsideItsRow) {
    useSampleItemPictures();
    auto chooser = openChooser();
    ASSERT_TRUE(chooser);
    // Lets the pictures load before measuring; the width check below fails for a picture that has
    // no size yet.
    settleLoads(10);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        auto row = chooser->row(index);
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->icon() && row->icon()->icon());
        // Measured in the row's own coordinates, so the row spans from 0 to ROW_HEIGHT.
        const rt::Rectangle box = row->icon()->icon()->getBounds(row.get());
        EXPECT_GT(box.width, 0);
        EXPECT_GE(box.left(), 0);
        EXPECT_GE(box.top(), 0);
        EXPECT_LE(box.bottom(), game::ChooseMilitaryListItem::ROW_HEIGHT);
    }
}

// General 101 allows 1500, used up by 900 + 600. With 102 the cap is 1000: row 0 comes first and
// keeps what the other rows leave, 1000 - 600 = 400, after which row 1 fits with its 600.
TEST_F(CheckPointChooserTest, AGeneralWithASmallerCapCutsTheRowsBackInRowOrder) {
    auto chooser = openChooser();
    chooser->takeGeneral(101);
    drag(*chooser, 0, 900);
    drag(*chooser, 1, 600);
    EXPECT_EQ(chooser->values(), (std::vector<uint32_t>{900, 600, 0}));
    chooser->takeGeneral(102);
    EXPECT_EQ(chooser->values(), (std::vector<uint32_t>{400, 600, 0}));
    EXPECT_EQ(chooser->totalText()->text().rfind("1000/1000", 0), 0u);
}

TEST_F(CheckPointChooserTest, AGeneralAndTroopsAskTheTimeAndFillGivesTheLastOpenType) {
    auto chooser = openChooser();
    // Drops what the opening sent, so the counts below start from here.
    sent();
    chooser->takeGeneral(102);
    EXPECT_EQ(countOperate(sent(), 6), 0u) << "no troops yet";
    drag(*chooser, 0, 300);
    chooser->maxArmy();
    // Fill gives the last open type what is left of the cap: 1000 - 300 = 700. Row 1 gets nothing.
    EXPECT_EQ(chooser->values(), (std::vector<uint32_t>{300, 0, 700}));
    const auto bodies = sent();
    ASSERT_GE(countOperate(bodies, 6), 1u);
    // More than one time query may go out as the troops change. The last one has to describe the
    // final choice, so earlier ones are passed over.
    Bytes last;
    for (const Bytes& b : bodies)
        if (countOperate({b}, 6)) last = b;
    Bytes expected = WireBytes().u16(5207);
    // Operate 6 asks for the time. Row 1 has no troops and is left out of the list, and the
    // general goes as 502, his own id, not as his type 102.
    const Bytes body =
        marchsetup::operateBody(6, 9, 0, 2005, 120, 400, UInt64(), UInt64(502, 0), {{1, 300}, {3, 700}});
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(nettest::hex(last), nettest::hex(expected)) << "nParam2 0, the rows with troops, the general";
    EXPECT_TRUE(chooser->startButton()->enabled());
    EXPECT_TRUE(chooser->glowing());
    operateReply(6, 330, 0, 120, 400);
    // The reply's 330 seconds are 5 minutes and 30 seconds.
    EXPECT_EQ(chooser->timeText()->text(), "00:05:30");
}

TEST_F(CheckPointChooserTest, LockedTypesKeepNoTroopsAndHideFillWhenNoneIsKnown) {
    research(3, 903, 1u);  // under research: locked, yet fill shows
    auto chooser = openChooser();
    EXPECT_TRUE(chooser->row(2)->locked());
    EXPECT_FALSE(chooser->row(2)->slider()->visible());
    EXPECT_TRUE(chooser->fillButton()->visible());
    chooser->maxArmy();
    // Row 2 is last but locked, so the whole cap of 1000 goes to row 1, the last type that is
    // open.
    EXPECT_EQ(chooser->values(), (std::vector<uint32_t>{0, 1000, 0})) << "fill passes the locked type";
    engine::JAlert::closeAll();
    // Every type's research unknown: fill hides.
    research(1, 901, std::nullopt);
    // Type 3 is moved from tech 903 to 904 below because 903 already has an entry in the tech list
    // from the first half. With 904 nothing is known about it, as for 901 and 902.
    research(2, 902, std::nullopt);
    research(3, 904, std::nullopt);
    chooser = openChooser();
    EXPECT_FALSE(chooser->fillButton()->visible());
}

TEST_F(CheckPointChooserTest, StartSendsTheMarchRemembersTheGeneralAndClosesEverything) {
    auto chooser = openChooser();
    chooser->takeGeneral(101);
    drag(*chooser, 1, 250);
    // Clears the time queries caused by the general and the drag.
    sent();
    chooser->onStart();
    const auto bodies = sent();
    ASSERT_EQ(countOperate(bodies, 1), 1u);
    Bytes expected = WireBytes().u16(5207);
    // Operate 1 is the start itself. Row 1 is troop type 2, hence the pair of 2 and 250.
    const Bytes body = marchsetup::operateBody(1, 9, 0, 2005, 120, 400, UInt64(), UInt64(501, 0), {{2, 250}});
    expected.insert(expected.end(), body.begin(), body.end());
    for (const Bytes& b : bodies) {
        if (countOperate({b}, 1)) {
            EXPECT_EQ(nettest::hex(b), nettest::hex(expected));
        }
    }
    // The general is remembered by type, 101, while the message above carries his id, 501.
    EXPECT_EQ(game::GeneralsListData::getInstance().checkPointGeneralId(), 101u);
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_TRUE(game::CountryData::getInstance().mReqFollowing);

    // The remembered general is taken at the next opening.
    chooser = openChooser();
    EXPECT_EQ(chooser->generalItem()->generalsTypeId(), 101u);
}

TEST_F(CheckPointChooserTest, AStartIsRefusedWhileACheckpointMarchIsOutOrTheEnergyIsShort) {
    auto chooser = openChooser();
    chooser->takeGeneral(101);
    drag(*chooser, 0, 10);
    auto march = std::make_shared<game::MapMarchDataReceiveVo>();
    // A march of the player's own with the same type 9 as the pending one is enough to block the
    // start. It is stored under its id and removed again by the text "9000".
    march->i64MarchID = UInt64(9000, 0);
    march->sMarchType = 9;
    game::MarchOwnerData::getInstance().add(march);
    sent();
    chooser->onStart();
    EXPECT_EQ(plainText(), "chooseMilitary.tipsDes4");
    game::MarchOwnerData::getInstance().remove("9000");
    engine::JAlert::closeAllDefault();
    // With the march gone, 4 energy against a cost of 5 is the remaining reason to refuse.
    energy(4);
    chooser->onStart();
    EXPECT_EQ(plainText(), "chooseMilitary.tipsDes3");
    // Nothing was read from the connection since before the first attempt, so this covers both
    // refusals.
    EXPECT_EQ(countOperate(sent(), 1), 0u);
    EXPECT_TRUE(dialog<game::ChooseMilitaryAlertRender>());
}

TEST_F(CheckPointChooserTest, OnlyAStartThatWentOutEndsTheTutorialsWorldMapSection) {
    // Puts the tutorial at step 510 and in progress, undoing the fixture's finished state.
    game::NoobData::index = 510;
    game::NoobData::outCmpl = false;
    // Counting the event, instead of noting that it came, also shows that the successful start
    // fires it once.
    size_t ended = 0;
    auto listener = engine::Pools::eventDispatcher->addEventListener("NOOB_END_PASS_MAP_BUILD",
                                                                     [&](rt::Event&) { ++ended; });
    auto chooser = openChooser();
    chooser->takeGeneral(101);
    drag(*chooser, 0, 10);
    energy(4);
    chooser->onStart();
    EXPECT_EQ(plainText(), "chooseMilitary.tipsDes3");
    EXPECT_FALSE(game::NoobData::outCmpl) << "a refused start leaves the tutorial as it was";
    EXPECT_EQ(ended, 0u);
    EXPECT_EQ(game::NoobData::index, 510u);
    engine::JAlert::closeAllDefault();
    // Energy is all that changes between the two attempts; the general and the troops are kept
    // from before.
    energy(50);
    sent();
    chooser->onStart();
    EXPECT_TRUE(game::NoobData::outCmpl);
    EXPECT_EQ(ended, 1u);
    EXPECT_EQ(countOf(sent(), 5007), 1u) << "step 510 finished: the next step is saved";
}

TEST_F(CheckPointChooserTest, ASweepRunsFromTwoToWhatTheEnergyPaysFor) {
    // Rewrites chapter 2 before the dialog opens: ordinary stages now cost 8 and the boss 10. With
    // 50 energy that pays for 50 / 8 = 6 runs, the rest being dropped.
    chapter(kType, 2, "0", 8, 10);
    stage(2005, 1);
    auto sweep = openSweep(2005);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->maxCount(), 6u);
    EXPECT_EQ(sweep->counterText()->text(), "sweep.enegyWar6");
    EXPECT_EQ(sweep->count(), 6u);
    // Shows the cost of the chosen runs over the energy at hand: 6 * 8 = 48, and after four taps 2
    // * 8 = 16.
    EXPECT_EQ(sweep->energyText()->text(), "48/50");
    for (int i = 0; i < 4; ++i) tap(sweep->slider()->btn);
    EXPECT_EQ(sweep->count(), 2u);
    EXPECT_EQ(sweep->energyText()->text(), "16/50");
    // One more tap at the lower end must not go below two runs.
    tap(sweep->slider()->btn);
    EXPECT_EQ(sweep->count(), 2u);
    EXPECT_FALSE(sweep->startButton()->enabled()) << "no general";
    EXPECT_EQ(sweep->timeText()->text(), "");
}

TEST_F(CheckPointChooserTest, ABossSweepIsBoundByTheFightsLeft) {
    chapter(kType, 2, "0", 8, 10);
    // Two of the boss's five fights are used, which leaves 3. The energy would pay for 100 / 10 =
    // 10 runs, so the fights decide.
    stage(2008, 1, 0, 2);
    energy(100);
    auto sweep = openSweep(2008);
    EXPECT_EQ(sweep->maxCount(), 3u);
    EXPECT_EQ(sweep->counterText()->text(), "sweep.canWar2/5");
    engine::JAlert::closeAll();
    // Now the energy is the smaller bound: 25 / 10 gives 2 runs, fewer than the 3 fights left.
    energy(25);
    EXPECT_EQ(openSweep(2008)->maxCount(), 2u);
}

TEST_F(CheckPointChooserTest, ASweepGoesWithoutTroopsAndCarriesItsRuns) {
    stage(2005, 1);
    // Has to be set before the dialog opens, since it takes the remembered general while opening.
    game::GeneralsListData::getInstance().setCheckPointGeneralId(102);
    sent();
    auto sweep = openSweep(2005);
    EXPECT_EQ(sweep->generalItem()->generalsTypeId(), 102u) << "the remembered general at once";
    EXPECT_TRUE(sweep->startButton()->enabled());
    auto bodies = sent();
    // The general alone is enough for the time query, because a sweep needs no troops.
    ASSERT_EQ(countOperate(bodies, 6), 1u);
    operateReply(6, 75, 0, 120, 400);
    EXPECT_EQ(sweep->timeText()->text(), "00:01:15");
    // Lowers the runs from 10 to 9. The time shown is kept and no new query goes out.
    tap(sweep->slider()->btn);
    EXPECT_EQ(sweep->timeText()->text(), "00:01:15") << "a count change asks nothing";
    EXPECT_EQ(countOperate(sent(), 6), 0u);
    sweep->onStart();
    bodies = sent();
    Bytes expected = WireBytes().u16(5207);
    Bytes body = marchsetup::operateBody(1, 9, 0, 2005, 120, 400, UInt64(), UInt64(502, 0), {});
    // The index counts within the body, before the protocol number is put in front. The helper
    // leaves this byte 0, so the run count is written in by hand.
    body[16] = 9;  // nParam2: 9 runs (50 energy at 5 a run, less one)
    expected.insert(expected.end(), body.begin(), body.end());
    ASSERT_EQ(countOperate(bodies, 1), 1u);
    for (const Bytes& b : bodies) {
        if (countOperate({b}, 1)) {
            EXPECT_EQ(nettest::hex(b), nettest::hex(expected));
        }
    }
    EXPECT_FALSE(engine::JAlert::hasOne());
}

}  // namespace
}  // namespace checkpointtest
