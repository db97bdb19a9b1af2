// The sign-in window over the sample UI pack: its day marks, chests and
// glow, the claim pressed as a finger would, its reward dialog, and the
// tutorial's sign-in step finished by its closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../city/panel/CityPanelFixture.h"
#include "../../city/panel/PanelFinger.h"
#include "../DailySamples.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JProgressBar.h"
#include "engine/loading/MovieClipManager.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/EffectCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/dayLogin/net/DayLogin.h"
#include "game/module/dayLogin/view/DayItemAlert.h"
#include "game/module/dayLogin/view/DayItemAlertListItem.h"
#include "game/module/dayLogin/view/DayJT.h"
#include "game/module/dayLogin/view/DayLoginAlertRender.h"
#include "game/module/dayLogin/view/DayUint.h"
#include "game/module/noob/data/NoobData.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/MessageRows.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/codec/Value.h"
#include "runtime/display/MovieClip.h"
#include "support/TestPaths.h"

namespace {

using dailysamples::entry;
using game::DayLoginAlertRender;
using game::DayLoginData;
using game::TypeTexts;

// The three states an entry can have, named as a player sees them; the tests compare marks and
// button texts against these.
constexpr uint32_t CLAIMABLE = DayLoginData::RECEIVE_STATE, CLAIMED = DayLoginData::HAS_RECEIVE_STATE,
                   NOT_YET = DayLoginData::NO_RECEIVE_STATE;

// Puts the real window on the city panel's layers with rows, items and texts of its own. A test
// sets the entries in DayLoginData, opens the window, presses controls by name and then reads both
// the window and the requests a loopback server caught. Server answers are fed in through
// claimAnswer, so no test waits for a network.
class DayLoginWindowTest : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the rest
        // would run on a fixture that was never fully built.
        if (IsSkipped()) return;
        game::DayLoginLogic::resetForTests();
        DayLoginData::getInstance().dataDispose();
        for (uint32_t day = 1; day <= 7; ++day) signRow(day, day, 1, "30001_" + std::to_string(day * 100));
        // Type 999 is given no item below, which lets the reward dialog be tested with a prize it
        // cannot name.
        signRow(21, 7, 2, "30002_200&999_1");
        signRow(22, 15, 2, "30003_300");
        signRow(23, 30, 2, "30004_400");
        for (uint32_t id : {30001u, 30002u, 30003u, 30004u}) {
            game::ItemCfgVo item;
            item.id = id;
            item.name = "itemName" + std::to_string(id);
            item.catalog = "item";
            item.icon = id;
            addItem(item);
        }
    }
    void TearDown() override {
        DayLoginData::getInstance().dataDispose();
        game::DayLoginLogic::resetForTests();
        CityPanelFixture::TearDown();
    }
    // Adds the sign-in texts to the language file of the base. Each text is its own key,
    // "dayLogin.day" for instance, so an expected label such as "dayLogin.des15dayLogin.day" shows
    // which texts were joined and where the number went.
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        std::string words = "<dayLogin>";
        for (const char* key : {"continueLogin", "day", "di", "des", "award", "receiveAward",
                                "receiveHasAward", "receiveNoAward"})
            words += std::string("<") + key + ">dayLogin." + key + "</" + key + ">";
        words += "</dayLogin>";
        // The new block goes in before the last closing tag and so stays inside the language
        // element.
        return xml.insert(xml.rfind("</language>"), words);
    }
    void signRow(uint32_t id, uint32_t day, uint32_t type, const std::string& prizes) {
        dailysamples::signPrizeRow(*store, id, day, type, prizes, 30001);
    }
    // Today is day 3 of the cycle, claimable; 15 days in: milestone 7 claimed, 15 claimable, 30 not yet.
    static void dayThree() {
        DayLoginData& signIn = DayLoginData::getInstance();
        signIn.totalDay = 15;
        signIn.dayData7 = entry(1, CLAIMABLE, 3);
        signIn.dayDataUp7 = entry(2, CLAIMED, 7);
        signIn.dayData15 = entry(2, CLAIMABLE, 15);
        signIn.dayData30 = entry(2, NOT_YET, 30);
    }
    // Gives the content of the open dialog with that id, or null when it is not open or is of
    // another type. Tests use it both to fetch a dialog and to see that it is there.
    template <typename T>
    static std::shared_ptr<T> shown(const char* id) {
        auto alert = engine::JAlert::getAlertById(id);
        return alert ? std::dynamic_pointer_cast<T>(alert->itemRender()) : nullptr;
    }
    // Opens the window the way the game does and looks it up by id, so a null result means that it
    // did not open.
    static std::shared_ptr<DayLoginAlertRender> open() {
        engine::JAlert::showRender<DayLoginAlertRender>();
        return shown<DayLoginAlertRender>(DayLoginAlertRender::RENDER_ID);
    }
    // The 5014 answer of a claim of the cycle's entry, with its result.
    static void claimAnswer(uint16_t result) {
        // Carries no entries, as a claim's answer does: the store has to change the entry it
        // already holds. Result 0 accepts the claim, 4 refuses it.
        game::DayLoginReceveVo vo;
        vo.totalDay = 15;
        vo.sData1 = game::DataLoginVo::TYPE_CYCLE;
        rt::ByteArray bytes(nettest::replyOf(2, result, vo), rt::Endian::Little);
        game::DayLoginReceive().processor(bytes);
    }
    // One number for each day of the cycle: its state if a mark is shown, else 0. A day without a
    // mark gives 0 whatever state it holds.
    static std::vector<uint32_t> marks(const DayLoginAlertRender& window) {
        std::vector<uint32_t> states;
        for (const auto& day : window.dayUintList()) states.push_back(day->mark() ? day->state() : 0);
        return states;
    }
    // A finger that presses controls by name on the window and alert layers and runs the fixture's
    // frames. It keeps a reference to this fixture, so it is for use within one test.
    citypanel::PanelFinger finger() {
        return citypanel::PanelFinger(windows, alerts, [this] { frame(); });
    }
};

TEST_F(DayLoginWindowTest, DayThreeShowsItsMarksAndAClaimTurnsItClaimed) {
    dayThree();
    // Created before the window so that it catches whatever the window sends.
    nettest::LoopbackGameConnection server;
    auto window = open();
    ASSERT_TRUE(window);
    // Only day 3 has an entry. The days before it read as claimed because they lie in the past,
    // and the days after it carry no mark.
    EXPECT_EQ(marks(*window), (std::vector<uint32_t>{CLAIMED, CLAIMED, CLAIMABLE, 0, 0, 0, 0}));
    EXPECT_EQ(window->claimButton()->text(), "dayLogin.receiveAward");
    EXPECT_TRUE(window->claimButton()->enabled());
    EXPECT_EQ(window->totalTitle()->text(), "dayLogin.des15dayLogin.day");
    EXPECT_DOUBLE_EQ(window->bar()->value(), 0.5) << "15 of the third milestone's 30 days";
    EXPECT_EQ(window->dayUintList()[0]->label()->text(), "dayLogin.di1dayLogin.day");
    EXPECT_EQ(window->chests()[1]->label()->text(), "dayLogin.continueLogin15dayLogin.day");

    auto hand = finger();
    hand.settle();
    EXPECT_TRUE(hand.press("dayLogin:claim"));
    // Each pair is a message number and its action: 5014 with action 2 is a claim.
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5014, 2}}));
    // The day is remembered when the claim is sent, because the answer will not repeat it.
    EXPECT_EQ(DayLoginData::getInstance().receiveCount, 3u);

    // A refused claim changes nothing: the entry stays claimable and the button usable.
    claimAnswer(4);
    EXPECT_EQ(DayLoginData::getInstance().dayData7->state, CLAIMABLE);
    EXPECT_TRUE(window->claimButton()->enabled());
    // The error dialog opened last, so it is at the back of the list. It is closed here so that
    // the later press on the window's close button is not hidden by it.
    engine::JAlert::openAlerts().back()->itemRender()->close();  // the refusal's error dialog
    frame();

    claimAnswer(0);
    EXPECT_EQ(marks(*window)[2], CLAIMED);
    EXPECT_EQ(window->claimButton()->text(), "dayLogin.receiveHasAward");
    EXPECT_FALSE(window->claimButton()->enabled());
    // Once disabled it stays so while the window is open, whatever comes next.
    DayLoginData::getInstance().dayData7 = entry(1, CLAIMABLE, 4);
    // Called directly, as the interface manager would after an answer. The new claimable day 4
    // must not bring the button back.
    window->updateDayLogin();
    EXPECT_FALSE(window->claimButton()->enabled());
    EXPECT_TRUE(hand.press("dayLogin:close"));
    EXPECT_FALSE(engine::JAlert::getAlertById(DayLoginAlertRender::RENDER_ID));
}

TEST_F(DayLoginWindowTest, ChestsShowTheirMarksAndTheFirstTwoGlowUntilReached) {
    DayLoginData& signIn = DayLoginData::getInstance();
    // 40 days is past all three milestones, while the entries still say 7 and 30 are not reached.
    // The difference is deliberate: the chests follow their entries, and only the bar follows the
    // day count.
    signIn.totalDay = 40;
    signIn.dayData7 = entry(1, NOT_YET, 5);
    signIn.dayDataUp7 = entry(2, NOT_YET, 7);
    signIn.dayData15 = entry(2, CLAIMED, 15);
    signIn.dayData30 = entry(2, NOT_YET, 30);
    auto window = open();
    ASSERT_TRUE(window);
    const auto& chests = window->chests();
    EXPECT_FALSE(chests[0]->mark()) << "not reached: no mark";
    EXPECT_TRUE(chests[0]->glowWanted());
    EXPECT_EQ(chests[1]->state(), CLAIMED);
    EXPECT_TRUE(chests[1]->mark());
    EXPECT_FALSE(chests[1]->glowWanted()) << "reached: no glow";
    EXPECT_FALSE(chests[2]->glowWanted()) << "the third never glows";
    EXPECT_DOUBLE_EQ(window->bar()->value(), 1.0) << "past the last milestone the bar stays full";
    EXPECT_EQ(window->claimButton()->text(), "dayLogin.receiveNoAward");
    EXPECT_FALSE(window->claimButton()->enabled());
}

TEST_F(DayLoginWindowTest, TheGlowPlaysEffect10009AndHandsItsFramesBackOnClose) {
    // Takes the place of the effect loader, so frames arrive only when this test calls update.
    auto atlases = std::make_shared<rt::AssetStore>();
    engine::Pools::movieClipManager = atlases;
    game::AssetsPathConfig::EFFECT_PATH = testsupport::sampleAppDir() + "/assetsPath/effect/";
    // The glow's effect row, as the configuration reader hands it over.
    auto glow = std::make_shared<game::EffectCfgVo>();
    glow->id = game::DayJT::GLOW_EFFECT;
    glow->fps = 10;
    glow->loop = 1;
    // The table expects a configuration value, not the bare row, so the row is attached to one as
    // its typed record.
    rt::Value row = rt::Value::object("effect");
    row.asObject()->record = std::shared_ptr<const game::EffectCfgVo>(glow);
    rt::Value effects = rt::Value::object();
    effects.set("10009", row);
    ASSERT_TRUE(store->setTable("effect", effects));
    // How many users currently hold the glow's frames. The record is keyed by the effect's id as
    // text, and a missing record counts as no user.
    auto uses = [] {
        const auto* record = engine::MovieClipManager::useRecordOf(std::to_string(game::DayJT::GLOW_EFFECT));
        return record ? record->count : 0;
    };
    DayLoginData& signIn = DayLoginData::getInstance();
    // Only the first chest gets a milestone entry, so the single use counted below is its glow
    // alone.
    signIn.dayData7 = entry(1, NOT_YET, 2);
    signIn.dayDataUp7 = entry(2, NOT_YET, 7);
    auto window = open();
    ASSERT_TRUE(window);
    // Drives the loader until nothing is loading or waiting. The limit of 200 rounds keeps a file
    // that never arrives from hanging the test; the check on glow() then reports it.
    for (int i = 0; i < 200 && (engine::MovieClipManager::currentLoadUrl() ||
                                engine::MovieClipManager::numWaiting() > 0);
         ++i)
        atlases->update();
    const auto& chest = window->chests()[0];
    ASSERT_TRUE(chest->glow()) << "the sample effect's frames did not arrive";
    EXPECT_TRUE(chest->glow()->isPlaying());
    // The glow lies over the chest and must let a press through to it.
    EXPECT_FALSE(chest->glow()->touchable());
    EXPECT_EQ(uses(), 1);
    // Asking again for a glow that is already there must not take a second use, as closing the
    // window gives back just one.
    chest->setEffect(true);
    EXPECT_EQ(uses(), 1) << "one glow a chest";
    window->close();
    // The count is read only after a frame has passed since the close.
    frame();
    EXPECT_EQ(uses(), 0) << "the frames are handed back on close";
    // The manager, the pool and the effect path are shared by all tests, so they are put back once
    // the window has let go of its frames.
    engine::MovieClipManager::resetForTests();
    engine::Pools::movieClipManager.reset();
    game::AssetsPathConfig::resetForTests();
}

TEST_F(DayLoginWindowTest, TheRewardDialogShowsTheDayAgainstTodayAndClaims) {
    dayThree();
    nettest::LoopbackGameConnection server;
    auto window = open();
    ASSERT_TRUE(window);
    auto hand = finger();
    hand.settle();
    struct Case {
        const char* control;
        const char* label;
        bool enabled;
    };
    // With day 3 as today, day 5 is ahead, day 1 is past and day 3 is claimable. The claimable
    // case stands last because its dialog is needed after the loop.
    const Case cases[] = {
        {"dayLogin:day5", "dayLogin.receiveNoAward", false},
        {"dayLogin:day1", "dayLogin.receiveHasAward", false},
        {"dayLogin:day3", "dayLogin.receiveAward", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(hand.press(c.control));
        auto reward = shown<game::DayItemAlert>(game::DayItemAlert::RENDER_ID);
        ASSERT_TRUE(reward) << c.control;
        EXPECT_EQ(reward->claimButton()->text(), c.label) << c.control;
        EXPECT_EQ(reward->claimButton()->enabled(), c.enabled) << c.control;
        // Leaves the dialog of day 3 open for the checks and the claim that follow.
        if (c.enabled) break;
        ASSERT_TRUE(hand.press("dayItem:close"));
    }
    auto reward = shown<game::DayItemAlert>(game::DayItemAlert::RENDER_ID);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->title()->text(), "dayLogin.di3dayLogin.award");
    // Day 3's row holds the single prize "30001_300".
    ASSERT_EQ(reward->rows()->datas().size(), 1u);
    EXPECT_TRUE(hand.press("dayItem:claim"));
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5014, 2}}));
    EXPECT_FALSE(engine::JAlert::getAlertById(game::DayItemAlert::RENDER_ID)) << "claiming closes it";

    // A chest opens its milestone's rewards: an item and a type in neither table, an empty row.
    ASSERT_TRUE(hand.press("dayLogin:chest1"));
    // Control names count the chests from 1 while chests() counts from 0, so chest1 is milestone 7
    // with its prizes "30002_200&999_1".
    reward = shown<game::DayItemAlert>(game::DayItemAlert::RENDER_ID);
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->rows()->datas().size(), 2u);
    auto rows = reward->rows()->items();
    ASSERT_EQ(rows.size(), 2u);
    auto first = std::dynamic_pointer_cast<game::DayItemAlertListItem>(rows[0]);
    auto unknown = std::dynamic_pointer_cast<game::DayItemAlertListItem>(rows[1]);
    ASSERT_TRUE(first && unknown);
    EXPECT_EQ(first->countText()->text(), "x 200");
    // A prize with no known item keeps its place in the list with an empty name, so the number of
    // rows still matches the number of prizes.
    EXPECT_EQ(unknown->nameText()->text(), "");
    // The chest's dialog follows the milestone's own entry, claimed in dayThree, and not today's
    // cycle entry.
    EXPECT_EQ(reward->claimButton()->text(), "dayLogin.receiveHasAward");
}

TEST_F(DayLoginWindowTest, AClaimFromTheRewardDialogHoldsEveryClaimUntilItsAnswer) {
    dayThree();
    nettest::LoopbackGameConnection server;
    auto window = open();
    ASSERT_TRUE(window);
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("dayLogin:day3"));
    ASSERT_TRUE(hand.press("dayItem:claim"));
    EXPECT_FALSE(engine::JAlert::getAlertById(game::DayItemAlert::RENDER_ID)) << "claiming closes it";
    // Until the answer neither the window's claim nor the dialog opened again sends another.
    EXPECT_TRUE(window->claimButton()->cooling());
    // The result of the press is not checked, since a cooling button may refuse it. What counts is
    // the number of requests below.
    hand.press("dayLogin:claim");
    ASSERT_TRUE(hand.press("dayLogin:day3"));
    auto reward = shown<game::DayItemAlert>(game::DayItemAlert::RENDER_ID);
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->claimButton()->cooling());
    hand.press("dayItem:claim");
    // Three presses on two different buttons have sent one claim: the wait is shared by the window
    // and the dialog, even a dialog opened after the claim.
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5014, 2}}));

    // A refusal ends the wait: the open dialog may claim again.
    claimAnswer(4);
    // Without this release a refused player could not try again before reopening the window.
    EXPECT_FALSE(window->claimButton()->cooling());
    EXPECT_TRUE(window->claimButton()->enabled());
    reward = shown<game::DayItemAlert>(game::DayItemAlert::RENDER_ID);
    ASSERT_TRUE(reward) << "the dialog waited open";
    EXPECT_TRUE(reward->claimButton()->enabled());
    engine::JAlert::openAlerts().back()->itemRender()->close();  // the refusal's error dialog
    frame();
    ASSERT_TRUE(hand.press("dayItem:claim"));
    // The list holds every request since the server was set up, so the second pair is the new try
    // after the refusal.
    EXPECT_EQ(requests(server, 2), (std::vector<std::pair<uint32_t, uint32_t>>{{5014, 2}, {5014, 2}}));
    // The accepted answer ends it too, and the day reads claimed.
    claimAnswer(0);
    EXPECT_FALSE(window->claimButton()->cooling());
    EXPECT_EQ(marks(*window)[2], CLAIMED);
    EXPECT_EQ(window->claimButton()->text(), "dayLogin.receiveHasAward");
    EXPECT_FALSE(window->claimButton()->enabled());
}

TEST_F(DayLoginWindowTest, ADialogOfAnEntryItCannotClaimStaysDisabledPastAClaimsAnswer) {
    dayThree();
    nettest::LoopbackGameConnection server;
    auto window = open();
    ASSERT_TRUE(window);
    auto hand = finger();
    hand.settle();
    // The claim goes out first and day 5 is opened during the wait, so the answer reaches a dialog
    // that has nothing to do with the claim.
    ASSERT_TRUE(hand.press("dayLogin:claim"));
    ASSERT_TRUE(hand.press("dayLogin:day5"));
    auto reward = shown<game::DayItemAlert>(game::DayItemAlert::RENDER_ID);
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->claimButton()->enabled());
    // The refusal releases the waiting buttons. It must not enable one that was disabled for its
    // day and not for the wait.
    claimAnswer(4);
    EXPECT_FALSE(reward->claimButton()->enabled()) << "day 5 is not yet to be claimed";
}

TEST_F(DayLoginWindowTest, BeforeTheFirstAnswerTheWindowShowsNoMarksAndItsButtonsDoNothing) {
    nettest::LoopbackGameConnection server;
    auto window = open();
    ASSERT_TRUE(window);
    // Seven days without a mark: with no entry for today, the window cannot tell which days are
    // past.
    EXPECT_EQ(marks(*window), (std::vector<uint32_t>(7, 0)));
    for (const auto& chest : window->chests()) EXPECT_FALSE(chest->mark());
    // The button stays enabled here, since no state has come to disable it; the press below shows
    // that it sends nothing.
    EXPECT_TRUE(window->claimButton()->enabled());
    auto hand = finger();
    hand.settle();
    EXPECT_TRUE(hand.press("dayLogin:claim"));
    EXPECT_TRUE(hand.press("dayLogin:chest1")) << "a chest without its entry opens nothing";
    EXPECT_FALSE(engine::JAlert::getAlertById(game::DayItemAlert::RENDER_ID));
    // A day of the cycle opens its rewards even without an entry, unlike a chest, and its claim
    // button is enabled as well.
    ASSERT_TRUE(hand.press("dayLogin:day2"));
    auto reward = shown<game::DayItemAlert>(game::DayItemAlert::RENDER_ID);
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->claimButton()->enabled());
    EXPECT_TRUE(hand.press("dayItem:claim"));
    // Covers both claim presses, the window's and the dialog's.
    EXPECT_TRUE(server.frames(0).empty()) << "nothing to claim: nothing sent";
}

TEST_F(DayLoginWindowTest, ClosingAtTheSignInStepFinishesIt) {
    // The tutorial's sign-in step, which this window finishes when it closes, whether or not the
    // reward was claimed.
    game::NoobData::index = 28;
    dayThree();
    nettest::LoopbackGameConnection server;
    auto window = open();
    ASSERT_TRUE(window);
    window->close();
    frame();
    // The step is done: the tutorial saves its next step, and moves on at the answer.
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5007, 3}}));
}

// The close button stands inside the top picture, clear of its rim and rounded corner (16 in the
// sample), not astride the window's edge.
TEST_F(DayLoginWindowTest, TheCloseButtonStandsInsideTheTopPictureClearOfItsCorner) {
    auto window = open();
    ASSERT_TRUE(window);
    auto close = window->getChildByName("dayLogin:close");
    ASSERT_TRUE(close);
    // Measured in the window's own coordinates, so the limits below do not depend on where the
    // window stands on the screen.
    const rt::Rectangle box = close->getBounds(window.get());
    // The top picture's height and its rounded corner: the button must lie between 16 and 112 from
    // the top and end at least 16 before the right edge.
    constexpr double TOP_HEIGHT = 128, CORNER = 16;
    EXPECT_GE(box.y, CORNER);
    EXPECT_LE(box.right(), DayLoginAlertRender::WIDTH - CORNER);
    EXPECT_LE(box.bottom(), TOP_HEIGHT - CORNER);
    // The checks leave the window open, so it is closed here.
    engine::JAlert::closeAll();
}

}  // namespace
