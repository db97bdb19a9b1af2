// The more menu's grid and what each of its entries opens, pressed by name.

#include <gtest/gtest.h>

#include <string>

#include "engine/display/JAlert.h"
#include "game/module/dayLogin/view/DayLoginAlertRender.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/more/MorePanelFixture.h"
#include "game/module/more/logic/MoreLogic.h"
#include "game/module/more/view/MoreMediator.h"
#include "game/module/more/view/MorePage.h"
#include "game/module/more/view/MoreSkin.h"
#include "game/module/more/view/MoreUnit.h"
#include "game/module/more/view/RankMediator.h"
#include "game/module/more/view/changeCode/ChangeCodeMediator.h"
#include "game/module/more/view/errorReport/ErrorReportMediator.h"
#include "game/module/more/view/explain/ExplainMediator.h"
#include "game/module/more/view/search/SearchMediator.h"
#include "game/module/more/view/setting/SettingMediator.h"

namespace {

using game::MorePage;

// Opens the more menu over sample rows and checks where its cells stand and what pressing each one
// opens. The grid() helper opens the menu through the fixture, notes the container's width for the
// layout sums and hands back the page whose cells the tests read. Presses go through a PanelFinger
// by cell name, and closeAll() clears the panels between cases so that each case starts from a
// fresh menu.
class MoreMenuTest : public moretest::MorePanelFixture {
protected:
    std::shared_ptr<MorePage> grid() {
        auto menu = open<game::MoreMediator>();
        if (menu) width = menu->skin()->containerViewWidth();
        return menu ? menu->skin()->page() : nullptr;
    }
    double width = 0;
    static std::string cell(size_t i) { return MorePage::CELL_PREFIX + std::to_string(i); }
    template <typename T>
    static bool isOpen() {
        return openPanel<T>() != nullptr;
    }
};

TEST_F(MoreMenuTest, CellsStandInRowsOfFiveAndTheGridScrollsWhenTheRowsDoNotFit) {
    // Seven and eight entries both leave the second row part filled, with two and three cells.
    for (size_t rows : {7u, 8u}) {
        const auto names = game::MoreLogic::panelNames();
        ASSERT_GE(names.size(), rows);
        moresamples::menu(*store, std::vector<std::string>(names.begin(), names.begin() + long(rows)));
        auto page = grid();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->cells().size(), rows);
        const auto& first = *page->cells()[0];
        // A margin of 20 on each side and five cells leave the rest for four gaps, rounded down.
        // With a width of 640 and cells 100 wide the gap is (640 - 40 - 500) / 4 = 25, so cell 6
        // stands at x = 20 + 125 = 145 in the second row.
        const double gap = std::floor((width - 40 - 5 * first.cellWidth()) / 4);
        for (size_t i = 0; i < rows; ++i) {
            EXPECT_EQ(page->cells()[i]->name(), cell(i));
            EXPECT_DOUBLE_EQ(page->cells()[i]->x(), 20 + (gap + first.cellWidth()) * double(i % 5)) << i;
            EXPECT_DOUBLE_EQ(page->cells()[i]->y(), (10 + first.cellHeight()) * double(i / 5)) << i;
        }
        EXPECT_EQ(page->cells()[1]->caption()->text(), game::TypeTexts::dbName("moreName2"));
        closeAll();
    }
    // A page too low for the second row scrolls.
    moresamples::menu(*store);
    // Built directly with its own size, so the test has to validate it before reading the scroll
    // range and dispose of it afterwards.
    MorePage low(600, 100);
    low.validate();
    EXPECT_GT(low.maxVerticalScrollPosition(), 0);
    low.dispose();
}

TEST_F(MoreMenuTest, EachEntryPressedByNameOpensItsPanel) {
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    struct Case {
        size_t cell;
        std::function<bool()> opened;
    };
    // Entries 2 and 8 open the same mediator type, so their checks also compare the kind, 0
    // against 1. Entry 7 raises an alert and no panel, which is why it looks at the open alerts.
    const Case cases[] = {
        {0, [] { return isOpen<game::RankMediator>(); }},
        {1, [] { return isOpen<game::SettingMediator>(); }},
        {2,
         [] {
             auto e = openPanel<game::ExplainMediator>();
             return e && e->kind() == 0;
         }},
        {3, [] { return isOpen<game::ErrorReportMediator>(); }},
        {4,
         [] {
             auto p = openPanel<game::InformationMediator>();
             return p && p->playerId() == OWN_CITY;
         }},
        {5, [] { return isOpen<game::SearchMediator>(); }},
        {6, [] { return isOpen<game::ChangeCodeMediator>(); }},
        {7, [] { return !engine::JAlert::openAlerts().empty(); }},
        {8,
         [] {
             auto e = openPanel<game::ExplainMediator>();
             return e && e->kind() == 1;
         }},
    };
    for (const Case& c : cases) {
        // The menu is opened anew for each case, because closeAll() at the end of the previous one
        // removed it.
        ASSERT_TRUE(grid());
        finger.settle();
        EXPECT_TRUE(finger.press(cell(c.cell)));
        EXPECT_TRUE(c.opened()) << "entry " << c.cell;
        closeAll();
    }
}

TEST_F(MoreMenuTest, OneExplanationsPanelAtATimeWhicheverKindAskedFirst) {
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    ASSERT_TRUE(grid());
    finger.settle();
    EXPECT_TRUE(finger.press(cell(2)));
    auto explain = openPanel<game::ExplainMediator>();
    ASSERT_TRUE(explain);
    // Back on the menu, the strategy entry opens nothing while the game explanations stand.
    game::MoreMediator* menu = openPanel<game::MoreMediator>().get();
    ASSERT_TRUE(menu);
    menu->skin()->page()->cells()[8]->dispatchEventWith(engine::JUnit::TRIGGERED);
    // Holding the first panel keeps its address from being reused, so equal pointers prove that it
    // was not replaced.
    EXPECT_EQ(openPanel<game::ExplainMediator>(), explain);
    EXPECT_EQ(explain->kind(), 0u);
}

}  // namespace
