// The forge's building panel: its menu of the forge window's pages, the
// forging job's bar (countdown, speed-up, cancel, hide and show), the
// tutorial step saved once, the help, and the bar's countdown ending with
// the panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../city/panel/PanelFinger.h"
#include "ForgeViewFixture.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/JTrunText.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/TimeQueueType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/forge/view/ForgeListItem.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/forge/view/ForgePage.h"
#include "game/module/forge/view/ForgeSkin.h"
#include "game/module/forge/view/detailView/ForgeDetailMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "game/net/core/LanguageText.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "runtime/geom/Point.h"

namespace {

using game::languageText;

// The slot in which the forge stands: the record is made there in SetUp, and openForge asks for
// the panel of the same slot.
constexpr uint32_t FORGE_SLOT = 12;

class ForgePanelTest : public forgetest::ForgeViewFixture {
protected:
    void SetUp() override {
        ForgeViewFixture::SetUp();
        // A skip in the base SetUp returns from that method only, so it has to be asked for here,
        // before anything is built on a fixture that is not ready.
        if (IsSkipped()) return;
        // The tests open the forge through CityLogic and do not create its mediator themselves, so
        // the panel has to be registered first.
        game::ForgeMediator::registerPanel();
        record(FORGE_SLOT, 5, 4, 1012);
        // Nothing but the forge's own step should reach the tutorial.
        game::NoobData::fogCmpl = true;
    }
    void TearDown() override {
        // The finger holds on to the fixture's layers and goes before they are torn down.
        finger.reset();
        ForgeViewFixture::TearDown();
    }
    std::shared_ptr<game::ForgeMediator> openForge() {
        // The way in is the one for a building of type 5 in that slot, so the opening itself is
        // under test too. The result is null when no forge panel came up, which the callers
        // assert.
        game::CityLogic::showBuildUi(5, FORGE_SLOT);
        frame();
        finger.reset();  // a finger leaving takes the layers off its stage
        finger = std::make_unique<citypanel::PanelFinger>(windows, alerts, [this] { frame(); });
        finger->settle();
        return openPanel<game::ForgeMediator>();
    }
    // A forging job of the weapon: `total` seconds long, started `ago` seconds ago, `sped` sped up.
    static std::shared_ptr<game::TimeQueueVo> forging(int64_t total, int64_t ago, uint32_t sped = 0) {
        // The job helper takes the length and the time still left, so a job of 600 s started 100 s
        // ago is passed as 600 and 500. Time sped up is stored apart and not taken off here.
        auto vo = job(1012, total, total - ago, game::TimeQueueType::EQUIP);
        // This field carries the id of the piece being forged, from which the bar's caption gets
        // its name.
        vo->data1 = WEAPON;
        vo->speedUpTime = sped;
        return vo;
    }
    static void close(const std::shared_ptr<engine::Mediator>& panel) {
        // Closing goes through the shared event dispatcher rather than a direct call; callers run
        // a frame afterwards where they need the closing to be done.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_PANEL, false, panel);
    }
    static void queuesChanged() {
        // Changing the queue data does not update an open panel by itself in these tests; this
        // event is what makes the panel look at the queue again.
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    }
    static std::vector<std::string> caption(const game::ForgeSkin& skin) {
        // The bar must exist when this is called. Missing words give an empty list, so a
        // comparison fails instead of crashing.
        const auto& words = skin.bar()->timeProgress()->wordText();
        return words && words->trunText() ? *words->trunText() : std::vector<std::string>{};
    }

    std::unique_ptr<citypanel::PanelFinger> finger;
};

// Row number, page number and the type of the window opened must all agree, for pages 0 to 3.
TEST_F(ForgePanelTest, TheMenuOpensTheForgeWindowOnEachPageAndEvenRowsStandOnAStripe) {
    auto panel = openForge();
    ASSERT_TRUE(panel && panel->forgeView());
    const auto& skin = *panel->forgeView();
    ASSERT_TRUE(skin.menu());
    EXPECT_DOUBLE_EQ(skin.menu()->y(), game::ForgeSkin::MENU_TOP) << "no job: the menu at the top";
    EXPECT_FALSE(skin.barShown());
    EXPECT_FALSE(skin.bar()) << "no bar before a job needs it";
    auto& list = *skin.menu()->list();
    const std::string labels[4] = {"forge.equipForge", "forge.composs", "forge.equipBag",
                                   "forge.gemstone/forge.material"};
    for (uint32_t page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        // Low stages show the later rows once scrolled to.
        list.setVerticalScrollPosition(
            std::min(double(page) * game::ForgeListItem::ROW_HEIGHT, list.maxVerticalScrollPosition()));
        frame();
        finger->settle();
        auto row = std::dynamic_pointer_cast<game::ForgeListItem>(list.getItemByIndex(int(page)));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->page(), int(page));
        // Text up to the slash is the first language key; a label without a slash is kept whole,
        // since find then returns npos. The last row joins two names, gemstone and material, with
        // a slash.
        EXPECT_EQ(row->label()->text(), languageText(labels[page].substr(0, labels[page].find('/'))) +
                                            (page == 3 ? "/" + languageText("forge.material") : ""));
        // Rows count from zero, so the stripes lie under rows 0 and 2.
        EXPECT_EQ(bool(row->stripe()), page % 2 == 0);
        ASSERT_TRUE(finger->press(game::ForgeListItem::ROW_NAME + std::to_string(page)));
        auto window = openPanel<game::ForgeDetailMediator>();
        ASSERT_TRUE(window) << "the row opens the forge window";
        EXPECT_EQ(window->skin()->type(), page);
        // The window is closed and the stage settled again before the next row, so the lookup
        // cannot find this window and the next press reaches the menu.
        close(window);
        frame();
        finger->settle();
    }
}

TEST_F(ForgePanelTest, AtEverySizeTheMenuRowsStandOnTheContentBackground) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code));
        // The size is set before the panel opens, so the layout measured is the one made for that
        // size.
        useAspect(aspect);
        auto panel = openForge();
        ASSERT_TRUE(panel && panel->forgeView());
        const auto& skin = *panel->forgeView();
        ASSERT_TRUE(skin.menu() && skin.contentBg());
        // Both rectangles are taken in the coordinates of the window layer, so their edges can be
        // compared directly. Half a unit is allowed for rounding.
        const rt::Rectangle ground = skin.contentBg()->getBounds(windows.get());
        const rt::Rectangle rows = skin.menu()->list()->getBounds(windows.get());
        EXPECT_GE(rows.x, ground.x - 0.5);
        EXPECT_LE(rows.right(), ground.right() + 0.5);
        close(panel);
        frame();
    }
}

// Moved down below a job's bar, the menu still ends where it does without
// the bar, above the bottom band, and its last row scrolls fully into view
// there; the job gone, the menu is as it was.
TEST_F(ForgePanelTest, AtEverySizeTheMenuBelowTheBarEndsAboveTheBottomBand) {
    // Where the list's window ends on the stage, as it is drawn.
    const auto windowEnd = [](engine::JList& list) {
        // Pending layout is applied first; otherwise the height read next could be that from
        // before the bar came or went.
        list.validate();
        return list.localToGlobal(rt::Point{0, list.actualHeight()}).y;
    };
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)));
        useAspect(aspect);
        // The job added in the previous size is removed, so the first measurement is made without
        // a bar.
        game::TimeQueueData::getInstance().timeList()->clear();
        auto panel = openForge();
        ASSERT_TRUE(panel && panel->forgeView());
        const auto& skin = *panel->forgeView();
        ASSERT_TRUE(skin.menu() && skin.menu()->list() && skin.upBg);
        auto& list = *skin.menu()->list();
        // This end is the reference for the other two: moving the menu down must shorten the list
        // by as much, not push its lower edge into the band.
        const double endWithoutBar = windowEnd(list);
        const double band = skin.upBg->getBounds(nullptr).y;
        EXPECT_LE(endWithoutBar, band + 0.5);

        forging(600, 100);
        queuesChanged();
        frame();
        ASSERT_TRUE(skin.barShown());
        EXPECT_GT(skin.menu()->y(), game::ForgeSkin::MENU_TOP);
        EXPECT_NEAR(windowEnd(list), endWithoutBar, 0.5);
        // Scrolling goes to the very end, since a list whose window is taller than the space shown
        // would cut the last row off just there.
        list.goBottom();
        frame();
        finger->settle();
        const auto last = list.getItemByIndex(int(game::ForgePage::ROWS) - 1);
        ASSERT_TRUE(last);
        // Two limits apply to the last row: it must stay above the band, and it must lie inside
        // the list's own window so that it is not clipped.
        EXPECT_LE(last->getBounds(nullptr).bottom(), band + 0.5) << "the last row clears the bottom band";
        EXPECT_LE(last->getBounds(nullptr).bottom(), windowEnd(list) + 0.5) << "and shows whole";

        game::TimeQueueData::getInstance().timeList()->clear();
        queuesChanged();
        frame();
        ASSERT_FALSE(skin.barShown());
        EXPECT_DOUBLE_EQ(skin.menu()->y(), game::ForgeSkin::MENU_TOP);
        EXPECT_NEAR(windowEnd(list), endWithoutBar, 0.5);
        // With the bar gone the window grows and the greatest scroll position shrinks, so the
        // position reached by goBottom must have been brought back within it.
        EXPECT_LE(list.verticalScrollPosition(), list.maxVerticalScrollPosition());
        close(panel);
        frame();
    }
}

// One bar lives through four states: shown for a job, refreshed, hidden when the job is gone, and
// shown again for another. The same object must serve throughout.
TEST_F(ForgePanelTest, AJobShowsTheBarAboveTheMenuCountingDownItsTimeLessTheSpeedUps) {
    forging(600, 100, 50);
    auto panel = openForge();
    ASSERT_TRUE(panel && panel->forgeView());
    const auto& skin = *panel->forgeView();
    ASSERT_TRUE(skin.barShown());
    const auto& bar = *skin.bar();
    // The menu's place is derived from the bar's own position plus the strip kept for it, so the
    // two cannot overlap when the bar moves.
    EXPECT_DOUBLE_EQ(skin.menu()->y(), double(bar.y()) + game::ForgeSkin::BAR_STRIP);
    EXPECT_EQ(bar.x(), uint32_t(game::ForgeSkin::BAR_SIDE));
    const auto& time = *bar.timeProgress();
    EXPECT_TRUE(time.running());
    EXPECT_EQ(time.totalTime(), 600u);
    // 600 s in all, less 100 s gone by and 50 s sped up, leave 450. The total stays 600 and the
    // speed-up counts as time passed. Half a second is allowed for the clock running on.
    EXPECT_NEAR(double(time.totalTime()) - time.passTime(), 450, 0.5) << "450 s left";
    const std::vector<std::string> words = {languageText("forge.forging"),
                                            game::TypeTexts::dbName("equipName110001") + " X 1"};
    EXPECT_EQ(caption(skin), words);
    // A refresh keeps the bar and its caption, whatever the job now forges.
    game::TimeQueueData::getInstance().getQueueByType(6)->data1 = HELMET;
    // The event is sent twice, to show that repeated updates neither build a second bar nor add to
    // the caption.
    queuesChanged();
    queuesChanged();
    EXPECT_EQ(skin.bar().get(), &bar);
    EXPECT_EQ(caption(skin), words);
    // The job gone: the bar hides, the menu goes back up; the bar stays for a later job.
    game::TimeQueueData::getInstance().timeList()->clear();
    queuesChanged();
    EXPECT_FALSE(skin.barShown());
    EXPECT_FALSE(bar.cannelBtn()->visible());
    // Hiding is not enough; the countdown must stop as well, or it would run on behind a hidden
    // bar.
    EXPECT_FALSE(time.running());
    EXPECT_DOUBLE_EQ(skin.menu()->y(), game::ForgeSkin::MENU_TOP);
    // The new job forges the helmet, so a caption kept from the weapon's job would show at once.
    forging(600, 0)->data1 = HELMET;
    queuesChanged();
    EXPECT_TRUE(skin.barShown());
    EXPECT_EQ(skin.bar().get(), &bar);
    EXPECT_EQ(caption(skin)[1], game::TypeTexts::dbName("equipName120001") + " X 1")
        << "shown again, the caption is made anew";
}

TEST_F(ForgePanelTest, ClosingThePanelStopsTheBarsCountdown) {
    forging(600, 100);
    auto panel = openForge();
    ASSERT_TRUE(panel && panel->forgeView() && panel->forgeView()->bar());
    // The test keeps its own reference to the countdown, so it can still be asked after the panel
    // has let go of it.
    std::shared_ptr<game::ProgressTime> time = panel->forgeView()->bar()->timeProgress();
    ASSERT_TRUE(time && time->running());
    close(panel);
    frame();
    EXPECT_FALSE(time->running()) << "no countdown outlives the panel";
    // The running flag alone could be wrong, so the passed time is noted and must be the same
    // after five more frames.
    const double passed = time->passTime();
    frame(5);
    EXPECT_DOUBLE_EQ(time->passTime(), passed);
}

TEST_F(ForgePanelTest, SpeedUpOpensTheSpeedUpItemsAndCancelAsksThenSendsTheJobItHad) {
    std::vector<std::pair<game::UInt64, uint32_t>> opened;
    // The opener is replaced by one that records its arguments, so the test sees what the panel
    // asks for without opening the item panel.
    game::BuildingPanelOpeners::speedUpItems = [&](const game::UInt64& id, uint32_t sort) {
        opened.emplace_back(id, sort);
    };
    auto job = forging(600, 100);
    auto panel = openForge();
    ASSERT_TRUE(panel && panel->forgeView() && panel->forgeView()->bar());
    ASSERT_TRUE(finger->press(game::ForgeSkin::SPEED_UP_NAME));
    ASSERT_EQ(opened.size(), 1u);
    // The button must pass on the id of the job in the queue, not that of the building.
    EXPECT_EQ(opened[0].first, job->id);
    EXPECT_EQ(opened[0].second, 201u);

    ASSERT_TRUE(finger->press(game::ForgeSkin::CANCEL_NAME));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialogTitle(), languageText("alert.title.hint"));
    // The job ends while the question is open: the old id still goes, the server decides.
    game::TimeQueueData::getInstance().timeList()->clear();
    // The connection is made after the question has opened, so the frame read below is the one
    // sent by OK.
    nettest::LoopbackGameConnection server;
    press(engine::JAlert::OK);
    const auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // Numbers in the frame are stored lowest byte first: the protocol in bytes 2 and 3, the action
    // from byte 4 on.
    EXPECT_EQ(frames[0][2] | frames[0][3] << 8, 5082);
    EXPECT_EQ(frames[0][4] | frames[0][5] << 8, 6) << "action 6 removes the job";
    // 51012 is C744 in hexadecimal, so it goes out as 44, C7 and six zero bytes. By now the queue
    // is empty, so the id can only have been kept from when the question was asked.
    const std::vector<uint8_t> id = {0x44, 0xC7, 0, 0, 0, 0, 0, 0};  // 51012
    EXPECT_NE(std::search(frames[0].begin(), frames[0].end(), id.begin(), id.end()), frames[0].end());

    // No job listed at the tap: both buttons do nothing.
    panel->forgeView()->onSpeedUp();
    panel->forgeView()->onCancel();
    // The count is still that of the first tap, so the second call opened nothing.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(dialog());
}

TEST_F(ForgePanelTest, TheCancelQuestionsOtherButtonSendsNothing) {
    forging(600, 100);
    auto panel = openForge();
    ASSERT_TRUE(panel && panel->forgeView());
    ASSERT_TRUE(finger->press(game::ForgeSkin::CANCEL_NAME));
    // Made after the cancel button was pressed, so what it could receive is what the dialog's
    // other button sends.
    nettest::LoopbackGameConnection server;
    press(engine::JAlert::CANNEL);
    EXPECT_TRUE(requests(server, 1).empty());
}

TEST_F(ForgePanelTest, TheTutorialStepIsSavedOnTheFirstOpeningOnly) {
    // SetUp marks the step as done for the other tests; here it has to be open again.
    game::NoobData::fogCmpl = false;
    struct Case {
        const char* what;
        size_t steps;
    };
    // The flag is not set back between the two passes: the first opening turns it true and the
    // second must find it so.
    for (const Case& c : {Case{"the first opening", 1}, Case{"a later one", 0}}) {
        SCOPED_TRACE(c.what);
        nettest::LoopbackGameConnection server;
        ASSERT_TRUE(openForge());
        size_t steps = 0;
        // Opening may send other requests too, so just those of protocol 5007 are counted; the
        // comparison adds 1 or 0.
        for (const auto& [protocol, action] : requests(server, 1)) steps += protocol == 5007;
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(game::NoobData::fogCmpl);
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(ForgePanelTest, HelpOpensTheBuildingDetailOfTheForgesLevel) {
    auto panel = openForge();
    ASSERT_TRUE(panel && panel->forgeView());
    panel->forgeView()->onHelp();
    const auto& open = engine::JAlert::openAlerts();
    ASSERT_FALSE(open.empty());
    // The detail is shown as a dialog, not as a panel, so it is looked for as the renderer of the
    // newest alert.
    EXPECT_TRUE(std::dynamic_pointer_cast<game::DeatilSuspender>(open.back()->itemRender()));
}

}  // namespace
