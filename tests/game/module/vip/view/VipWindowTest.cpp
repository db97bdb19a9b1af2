// The VIP window: its first-built state before the VIP reply (and the one
// query it sends), the gauge and markers at a threshold, inside a band, at
// the top level and on a band without width, the status rows active,
// inactive and expiring, the buttons' item panels, the tutorial's step 517,
// the tiles opening the pager, and the pager's pages, their panel in the
// middle of the stage at every size.

#include <gtest/gtest.h>

#include "VipPanelFixture.h"
#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/JTurnPage.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/unit/VipUnit.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/interfaces/INoob.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/vip/view/VIPDesPage.h"
#include "game/module/vip/view/VIPMediator.h"
#include "game/module/vip/view/VIPPage.h"
#include "game/module/vip/view/VipTurnPage.h"
#include "game/module/vip/view/VipTurnpageMediator.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace {

using game::VIPMediator;

// The tests store a VIP record, open the window through the event dispatcher and read its two
// pages: the upper one with gauge, markers and tiles, the lower one with the status rows. After a
// change of data they call vipChanged() or tick(), as an open window is refreshed by those events.
class VipWindowTest : public viptest::VipPanelFixture {
protected:
    std::shared_ptr<VIPMediator> openWindow() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<VIPMediator>());
        frame();
        return openPanel<VIPMediator>();
    }
    // Both helpers return references into the window, so the caller has to keep its shared pointer
    // while using them.
    static const game::VIPPage& upper(const VIPMediator& window) { return *window.skinView()->page(); }
    static const game::VIPDesPage& lower(const VIPMediator& window) { return *window.skinView()->desPage(); }
    // The pointer's place as a share of the gauge's width, 0 at the left end and 1 at the right,
    // so it can be compared with the gauge's value.
    static double pointerShare(const game::VIPPage& page) {
        return (page.pointer()->x() - page.gauge()->x()) / page.gauge()->width();
    }
    // Sends the one-second event by hand. It does not move the clock; setNow() does that.
    static void tick() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }

    // The page of a level among the pager's tiles.
    static const game::VipTurnPage* findPage(const rt::DisplayObject& at, uint32_t level) {
        // A page ends the search on its branch whether or not its level matches, so the pages' own
        // children are not walked.
        if (const auto* page = dynamic_cast<const game::VipTurnPage*>(&at))
            return page->level() == level ? page : nullptr;
        if (const auto* parent = dynamic_cast<const rt::DisplayObjectContainer*>(&at))
            for (int i = 0; i < parent->numChildren(); ++i)
                if (const auto* page = findPage(*parent->getChildAt(i), level)) return page;
        return nullptr;
    }

    // As a fixture member it exists before SetUp and until after TearDown, so it is there for
    // every request a window sends.
    nettest::LoopbackGameConnection server;
};

TEST_F(VipWindowTest, BeforeTheFirstReplyItAsksOnceAndShowsItsFirstState) {
    game::CityData::player->vipExp = 150;  // level 2, band 100 to 300
    auto window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->skinView()->titleText()->text(), VIPMediator::TITLE);
    // The single pair is the protocol and the action of the VIP query, sent by opening the window
    // without a record.
    EXPECT_EQ(requests(server, 1), (std::vector<std::pair<uint32_t, uint32_t>>{{5021, 1}}));
    const auto& page = upper(*window);
    EXPECT_EQ(page.leftMarker().level->text(), "VIP2");
    EXPECT_EQ(page.leftMarker().points->text(), "(100)");
    EXPECT_EQ(page.rightMarker().level->text(), "VIP3");
    EXPECT_EQ(page.rightMarker().points->text(), "(300)");
    // Before the reply the value matches 150 over the band's width, 150 / (300 - 100). The refresh
    // below counts from the band's start instead: (150 - 100) / 200 = 0.25.
    EXPECT_DOUBLE_EQ(page.gauge()->value(), 0.75);
    EXPECT_NEAR(pointerShare(page), 0.75, 1e-9);
    EXPECT_EQ(page.pointerText()->text(), "150");
    EXPECT_EQ(lower(*window).labels().size(), 5u);
    EXPECT_TRUE(lower(*window).values().empty()) << "no values before the reply";

    // The reply fills both pages.
    vipRecord(150, uint32_t(citypanel::kNow + 3600));
    // vipRecord() only stores the reply; this call tells the open window to read it.
    vipChanged();
    EXPECT_DOUBLE_EQ(page.gauge()->value(), 0.25);
    EXPECT_EQ(page.leftMarker().points->text(), "100") << "bare numbers on a refresh";
    ASSERT_EQ(lower(*window).values().size(), 5u);
    EXPECT_EQ(server.frames(1).size(), 1u) << "one query only";
}

TEST_F(VipWindowTest, TheGaugeAndMarkersFollowThePoints) {
    struct Case {
        uint32_t points;
        double share;
        const char *left, *right, *leftPoints, *rightPoints, *pointer;
        double pointerAt;
    };
    // Level 4 starts at 600 and level 5 at 1000, so 800 points give (800 - 600) / 400 = 0.5. Level
    // 10 starts at 4500 and has no level after it, so the markers stay at VIP9 and VIP10 and the
    // pointer's text stops at 4500, even for 9999 points.
    const Case cases[] = {
        {600, 0.0, "VIP4", "VIP5", "600", "1000", "600", 0.0},      // on level 4's threshold: empty
        {800, 0.5, "VIP4", "VIP5", "600", "1000", "800", 0.5},      // inside the band
        {4500, 1.0, "VIP9", "VIP10", "3600", "4500", "4500", 1.0},  // the top: full, the top threshold
        {9999, 1.0, "VIP9", "VIP10", "3600", "4500", "4500", 1.0},
    };
    // The record is stored before the window opens; the cases then change only the player's
    // points.
    vipRecord(0, 0);
    auto window = openWindow();
    ASSERT_TRUE(window);
    const auto& page = upper(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        game::CityData::player->vipExp = c.points;
        // One window serves all the cases, so each refresh also has to replace what the case
        // before left.
        vipChanged();
        EXPECT_DOUBLE_EQ(page.gauge()->value(), c.share);
        EXPECT_EQ(page.leftMarker().level->text(), c.left);
        EXPECT_EQ(page.rightMarker().level->text(), c.right);
        EXPECT_EQ(page.leftMarker().points->text(), c.leftPoints);
        EXPECT_EQ(page.rightMarker().points->text(), c.rightPoints);
        EXPECT_EQ(page.pointerText()->text(), c.pointer);
        EXPECT_NEAR(pointerShare(page), c.pointerAt, 1e-9);
        const uint32_t level = game::VIPLogic::getInstance().vipLevel();
        // Tile i stands for level i + 1, and the mask covers the levels not yet reached. At 600
        // points, level 4, tiles 0 to 3 are open and 4 to 9 are masked.
        for (size_t i = 0; i < page.tiles().size(); ++i)
            EXPECT_EQ(page.tiles()[i]->mask()->visible(), i + 1 > level) << "tile " << i;
    }
}

TEST_F(VipWindowTest, ABandWithoutWidthShowsAFullGauge) {
    // Level 9 needs no points to go on: the top band, 3600 to 3600, has no width.
    auto row = *store->vip.get(9);
    // Level 9 starts at 100 x (1 + ... + 8) = 3600. With nothing to pay for leaving it, level 10
    // starts at 3600 as well.
    row.exp = 0;
    // row is a copy, so the change counts only once it is added back to the store.
    store->vip.add(9, row);
    vipRecord(3600, 0);
    game::CityData::player->vipExp = 3600;
    auto window = openWindow();
    ASSERT_TRUE(window);
    const uint32_t from = game::VIPLogic::getInstance().vipCurrentLevelExp();
    const uint32_t to = game::VIPLogic::getInstance().vipNextLevelExp();
    // With both ends equal, points over width would be 0 / 0, so the full gauge has to come from a
    // case of its own. The assertion stops the test if the table no longer produces such a band.
    ASSERT_EQ(from, to) << "the case needs a band without width";
    EXPECT_DOUBLE_EQ(upper(*window).gauge()->value(), 1.0);
}

TEST_F(VipWindowTest, TheStatusRowsActiveInactiveAndExpiring) {
    struct Case {
        int64_t endIn;
        bool counts, noVip;
        uint32_t endColor;
    };
    // An end in the past shows the no-VIP text in the warning colour. An end at this very second
    // is a case between the two: the countdown does not run, yet the no-VIP text is not shown.
    const Case cases[] = {
        {3600, true, false, game::VIPDesPage::VALUE_COLOR},
        {-10, false, true, game::VIPDesPage::WARNING_COLOR},
        {0, false, false, game::VIPDesPage::VALUE_COLOR}};  // ends now: nothing left to count
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endIn);
        // Closes the window of the case before, so each case reads a window built from its own
        // record.
        engine::PanelManager::instance().removeAllPanel();
        vipRecord(800, uint32_t(citypanel::kNow + c.endIn), 4, 50);
        auto window = openWindow();
        ASSERT_TRUE(window);
        const auto& des = lower(*window);
        ASSERT_EQ(des.values().size(), 5u);
        const auto& values = des.values();
        EXPECT_EQ(values[0]->text() == game::TypeTexts::word("vip.novipdes"), c.noVip) << values[0]->text();
        EXPECT_EQ(values[0]->color(), c.endColor);
        // 800 points lie between 600 and 1000, hence level 4. The rows after it are the record's
        // points, tomorrow's points and login days; the last is also 4, but comes from the record.
        EXPECT_EQ(values[1]->text(), "4") << "the level of the points";
        EXPECT_EQ(values[2]->text(), "800");
        EXPECT_EQ(values[3]->text(), "50");
        EXPECT_EQ(values[4]->text(), "4");
        EXPECT_EQ(des.counting(), c.counts);
    }

    // Expiring while open: the no-VIP text on the first tick after the end, the colour kept.
    engine::PanelManager::instance().removeAllPanel();
    vipRecord(800, uint32_t(citypanel::kNow + 2));
    auto window = openWindow();
    const auto& des = lower(*window);
    // The clock still stands two seconds before the end, so this tick must leave the countdown
    // text in place.
    tick();
    EXPECT_NE(des.values()[0]->text(), game::TypeTexts::word("vip.novipdes"));
    setNow(citypanel::kNow + 3);
    tick();
    EXPECT_EQ(des.values()[0]->text(), game::TypeTexts::word("vip.novipdes"));
    // A window opened after the end uses the warning colour, as in the case of -10 above. One that
    // expires while open changes only its text.
    EXPECT_EQ(des.values()[0]->color(), game::VIPDesPage::VALUE_COLOR);
    EXPECT_FALSE(des.counting());
}

TEST_F(VipWindowTest, TheButtonsOpenTheItemPanelsAndActivateEndsStep517First) {
    // 150 points are level 2, short of the 300 for level 3, and the end is 90 seconds away. Both
    // values come back in the item panels' header texts.
    vipRecord(150, uint32_t(citypanel::kNow + 90));
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto hand = finger();
    hand.settle();
    ASSERT_TRUE(hand.press("vipAddPoint"));
    auto points = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(points);
    // Both buttons open the same panel class, and the sort tells them apart: 502 for points, 501
    // for VIP time.
    EXPECT_EQ(points->sort(), 502u);
    EXPECT_EQ(points->skinView()->headerText()->htmlText(),
              game::TypeTexts::word("vip.vipExpDes") + ":<font color='#ff0000'>150</font>/300")
        << "short of the next level's points";
    // The first item panel has to be gone, or the lookup after the second button could find it
    // instead of the new one.
    ASSERT_TRUE(hand.press("btn_back"));
    EXPECT_FALSE(openPanel<game::UseItemMediator>());

    // The tutorial at step 517 points at the activate button; its press ends the step before sort 501 opens.
    game::NoobData::index = 517;
    std::vector<bool> stepEndedFirst;
    // Samples the tutorial at the moment a panel is asked for. Looking after the press would show
    // that the step ended, but not that it ended first.
    rt::ScopedListener watch =
        engine::Pools::eventDispatcher->addEventListener(game::ViewManager::ADD_PANEL, [&](rt::Event&) {
            // The step counts as ended once the index has moved on or its saving is under way.
            stepEndedFirst.push_back(game::NoobData::index != 517 || game::NoobNetLogic::saving());
        });
    EXPECT_EQ(window->skinView()->noobId(), "step_517");
    EXPECT_TRUE(window->skinView()->isPanel());
    EXPECT_TRUE(window->skinView()->startStep(""));
    ASSERT_TRUE(hand.press("vipOpen"));
    watch.reset();
    // Exactly one entry: the press asked for one panel, and the step had ended by then.
    EXPECT_EQ(stepEndedFirst, (std::vector<bool>{true}));
    auto time = openPanel<game::UseItemMediator>();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->sort(), 501u);
    EXPECT_EQ(time->skinView()->headerText()->text(),
              game::TypeTexts::word("vip.vipItem.vipEndTime") + game::TimeUtils::convertStringToDate4(90));
}

TEST_F(VipWindowTest, AtEverySizeNoPageCoversTheGridAndTheScrollEndsAboveTheButtons) {
    // The lower edge of a scroll's visible area in stage coordinates, so that pages with different
    // parents can be compared.
    const auto bottom = [](const engine::JScrollContainer& scroll) {
        return scroll.localToGlobal({0, scroll.viewRect().height}).y;
    };
    // Walks up the parents to tell whether the lower page sits within the upper one or beside it;
    // the layout may differ by size.
    const auto inside = [](const rt::DisplayObject& child, const rt::DisplayObject& ancestor) {
        for (const rt::DisplayObject* at = child.parent(); at; at = at->parent())
            if (at == &ancestor) return true;
        return false;
    };
    vipRecord(800, uint32_t(citypanel::kNow + 26 * 3600), 4, 50);
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code) + " " + std::to_string(int(aspect.width)) + "x" +
                     std::to_string(int(aspect.height)));
        useAspect(aspect);
        auto window = openWindow();
        ASSERT_TRUE(window);
        const auto& page = upper(*window);
        const auto& des = lower(*window);
        const auto& button = *window->skinView()->addPointsButton();
        // The button is taken as centred in its bar, so the bar starts half the spare height above
        // it. A bar 100 high with a button 60 high would start 20 above the button.
        const double barTop =
            button.localToGlobal({0, 0}).y - (game::VIPSkin::BAR_HEIGHT - button.buttonHeight()) / 2;
        // The lower page starts under the grid's last tile, so it covers none.
        const auto& last = *page.tiles().back();
        EXPECT_GE(des.localToGlobal({0, 0}).y, last.localToGlobal({0, last.height()}).y);
        EXPECT_LE(bottom(page), barTop + 1);
        // A lower page of its own ends above the bar and shows at least two whole rows.
        if (!inside(des, page)) {
            // Checked only for a page of its own. One nested in the upper page scrolls along with
            // it, and the upper page's end is checked above.
            EXPECT_LE(bottom(des), barTop + 1);
            EXPECT_GE(des.viewRect().height, 2 * game::VIPDesPage::ROW_HEIGHT);
        }
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

TEST_F(VipWindowTest, EveryTileOpensThePagerAtItsLevel) {
    vipRecord(150, 0);
    auto window = openWindow();
    ASSERT_TRUE(window);
    auto hand = finger();
    // Tile names count from 1, the pager's index from 0. With 150 points, level 2, tile 1 is open
    // while 7 and 10 are locked.
    for (int tile : {1, 7, 10}) {
        SCOPED_TRACE(tile);
        hand.settle();
        ASSERT_TRUE(hand.press("vipTile" + std::to_string(tile))) << "locked or not";
        auto pager = openPanel<game::VipTurnpageMediator>();
        ASSERT_TRUE(pager);
        EXPECT_EQ(pager->skinView()->titleText()->text(), "VIP");
        const auto& turner = pager->skinView()->pager();
        EXPECT_EQ(turner->selectedIndex(), tile - 1);
        // A dot a level, and the one of the page in view marked, before any page is turned.
        EXPECT_EQ(turner->pageIndicator()->pageCount(), 10);
        EXPECT_EQ(turner->pageIndicator()->selectedIndex(), tile - 1);
        ASSERT_TRUE(hand.press("btn_back"));
        // The pager must be closed again before the next tile of the window is pressed.
        EXPECT_FALSE(openPanel<game::VipTurnpageMediator>());
    }
    ASSERT_TRUE(hand.press("btn_back"));
    EXPECT_FALSE(openPanel<VIPMediator>()) << "the back button closes the window";
}

TEST_F(VipWindowTest, ThePagerBuildsOnceAndItsPagesShowTheLevelsPrivileges) {
    auto pager = engine::Mediator::create<game::VipTurnpageMediator>();
    pager->setVipIndex(9);
    // The second call must not turn the pager back, so index 9 is still expected after the panel
    // is added.
    pager->setVipIndex(0);  // ignored: the pager is built
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      std::static_pointer_cast<engine::Mediator>(pager));
    frame();
    const auto& turner = pager->skinView()->pager();
    ASSERT_TRUE(turner);
    EXPECT_EQ(turner->selectedIndex(), 9);

    vipRow(3, 0);  // a level whose privileges are all 0
    struct Case {
        int level;
        size_t lines;
    };
    // The number of lines for level 5 is taken from VIPLogic itself, so the case follows the
    // table. Level 3 has just lost its privileges and must show no lines.
    const Case cases[] = {{5, game::VIPLogic::getInstance().createCatchMeet(5).size()}, {3, 0}};
    // A page built on its own, without the pager, so setData() can be called with any value
    // directly.
    game::VipTurnPage page(500, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        page.setData(c.level);
        EXPECT_EQ(page.level(), uint32_t(c.level));
        EXPECT_EQ(page.ribbon()->text(), "VIP" + std::to_string(c.level));
        EXPECT_EQ(size_t(page.lines()->numChildren()), 3 * c.lines) << "a dot, a name and a value a line";
    }
    // Data without a level, or a level without its row, shows nothing of the level before.
    for (const std::any& nothing : {std::any(std::string("no level")), std::any(0), std::any(99u)}) {
        // Fills the page first, so that anything left over from level 5 would show. The string
        // holds no level, and neither 0 nor 99 has a row in the table.
        page.setData(5);
        page.setData(nothing);
        EXPECT_EQ(page.level(), 0u);
        EXPECT_FALSE(page.ribbon()->visible());
        EXPECT_FALSE(page.lines());
    }
}

TEST_F(VipWindowTest, AtEverySizeThePagersPanelStandsInTheMiddleOfTheStage) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::string(aspect.code));
        useAspect(aspect);
        auto pager = engine::Mediator::create<game::VipTurnpageMediator>();
        pager->setVipIndex(4);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(pager));
        frame();
        const auto& turner = pager->skinView()->pager();
        ASSERT_TRUE(turner);
        // Index 4 is the page of level 5. The search goes by level, so it does not depend on how
        // the pager arranges its pages.
        const auto* page = findPage(*turner, 5);
        ASSERT_TRUE(page);
        const auto& plate = *page->panel();
        // The panel's two edges are taken in stage coordinates and their middle compared with the
        // stage's, with 2 units of tolerance. Measuring the page instead could hide a panel that
        // stands off centre within it.
        const double left = plate.localToGlobal({0, 0}).x;
        const double right = plate.localToGlobal({plate.width(), 0}).x;
        EXPECT_NEAR((left + right) / 2, engine::StageConstants::stageWidth / 2, 2);
        // Removes the pager before the next size is set, so each size gets a pager built for it.
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
