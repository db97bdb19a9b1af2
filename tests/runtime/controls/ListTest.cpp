/*
 * Exercises List with a tiled layout inside a 300 x 200 view: where tiles stand, which items have
 * renderers, paging, selection and swapping of factories. Renderers come from a counting factory
 * and carry the item's number, so the tests can tell reuse from creation and check that a renderer
 * shows the item it stands for. Changes to data or layout take effect at validate(), while touches
 * and animations move on through frame(). Positions are in the scrolled content, so they do not
 * shift when the list scrolls.
 */
#include "runtime/controls/List.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/ListItemRenderer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"

using namespace rt;

namespace {

constexpr double FRAME = 1.0 / 60;

// A renderer of a fixed size that shows its item's number.
class NumberRenderer : public ListItemRenderer {
public:
    // The quad gives the renderer its measured size, from which the layout takes the tile size.
    NumberRenderer(double width, double height) { addChild(std::make_shared<Quad>(width, height)); }
    int shown() const {
        // The pointer form of any_cast returns null instead of throwing when the data is empty or
        // not an int, so a renderer without an item reports -1.
        const int* value = std::any_cast<int>(&data());
        return value ? *value : -1;
    }
};

std::vector<std::any> numbers(int count) {
    std::vector<std::any> items;
    for (int i = 0; i < count; ++i) items.emplace_back(i);
    return items;
}

// The list has no data and the default layout until a test sets them. The tile size can be changed
// before the first validate(), since the factory reads it when a renderer is made.
class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list->setSize(300, 200);
        list->setItemRendererFactory([this] {
            // Counts creations only. A renderer taken from the spares does not pass through here,
            // which is how the tests see reuse.
            ++made;
            return std::make_shared<NumberRenderer>(tileWidth, tileHeight);
        });
        stage->addChild(list);
        listeners.push_back(list->addEventListener(ControlEvents::CHANGE, [this](Event&) { ++changes; }));
    }
    void TearDown() override { stage->dispose(); }

    // Pages side by side with tiles kept at the renderer's own proportions. Tests that use it call
    // it before setting the data.
    void usePages() {
        auto layout = std::make_shared<TiledRowsLayout>();
        layout->paging = TiledRowsLayout::Paging::HORIZONTAL;
        layout->useSquareTiles = false;
        list->setLayout(layout);
        list->setSnapToPages(true);
    }
    void frame() {
        // Input goes first, so a touch queued for this frame has reached the list before the stage
        // advances its animations.
        touches.advanceTime(FRAME);
        stage->advanceTime(FRAME);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void touch(TouchPhase phase, double x, double y) {
        touches.enqueue(0, phase, x, y);
        frame();
    }
    // The items that have renderers now, in order.
    std::vector<int> shownItems() const {
        // Asks for each index in turn, where null means that the item has no renderer now. Along
        // the way it checks that data, index and owner were all updated when a renderer was
        // reused.
        std::vector<int> items;
        for (int i = 0; i < static_cast<int>(list->dataProvider().size()); ++i)
            if (auto* r = list->itemRendererAt(i)) {
                EXPECT_EQ(static_cast<NumberRenderer*>(r)->shown(), i);
                EXPECT_EQ(r->index(), i);
                EXPECT_EQ(r->owner(), list.get());
                items.push_back(i);
            }
        return items;
    }
    Point positionOf(int index) const {
        // The renderer interface is not itself a display object, so a cross cast is needed to
        // reach x and y. An item without a renderer gives (-1, -1), which matches none of the
        // expected positions.
        auto* display = dynamic_cast<DisplayObject*>(list->itemRendererAt(index));
        return display ? Point{display->x(), display->y()} : Point{-1, -1};
    }
    static std::vector<int> range(int first, int end) {
        std::vector<int> r;
        for (int i = first; i < end; ++i) r.push_back(i);
        return r;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    TouchProcessor touches{stage};
    std::shared_ptr<List> list = std::make_shared<List>();
    std::vector<ScopedListener> listeners;
    // Read by the factory in SetUp at every call, not copied when it was set.
    double tileWidth = 100, tileHeight = 80;
    int made = 0;
    int changes = 0;
};

}  // namespace

TEST_F(ListTest, PagesOfTiledRowsWithTheLastPageCentred) {
    usePages();
    list->setDataProvider(numbers(14));
    list->validate();
    // 3 columns by 2 rows a page: 6 items a page, 3 pages.
    EXPECT_EQ(list->horizontalPageCount(), 3);
    // The last page starts at (3 - 1) x 300.
    EXPECT_EQ(list->maxHorizontalScrollPosition(), 600);
    EXPECT_EQ(shownItems(), range(0, 6));
    EXPECT_EQ(positionOf(0), (Point{0, 0}));
    // Item 4 is in the second row and second column: 4 = 1 x 3 + 1.
    EXPECT_EQ(positionOf(4), (Point{100, 80}));

    list->scrollToPageIndex(2, false);
    EXPECT_EQ(list->horizontalPageIndex(), 2);
    EXPECT_EQ(shownItems(), range(12, 14));
    // Two tiles on the last page stand in its middle.
    EXPECT_EQ(positionOf(12), (Point{650, 0}));
    // The page starts at 600 and its two tiles take 200 of 300, which leaves 50 on either side:
    // 650 and 750.
    EXPECT_EQ(positionOf(13), (Point{750, 0}));
    EXPECT_EQ(made, 6) << "renderers of the first page are reused";
    // Six renderers exist, two are in use for items 12 and 13, and the other four wait as spares.
    EXPECT_EQ(list->numSpareRenderers(), 4u);
}

TEST_F(ListTest, OneTilePerPageIsCentredInItsPage) {
    usePages();
    tileWidth = 260;
    tileHeight = 150;
    list->setDataProvider(numbers(3));
    list->validate();
    // One tile of 260 fits across 300 and one of 150 fits down 200, so each item has a page to
    // itself.
    EXPECT_EQ(list->horizontalPageCount(), 3);
    // A tile of 260 x 150 in a page of 300 x 200 sits 20 in from the side.
    EXPECT_EQ(positionOf(0), (Point{20, 0}));
    list->scrollToPageIndex(1, false);
    // The second page starts at 300, plus the same 20. The tile stays at the top, as only the
    // horizontal axis is centred here.
    EXPECT_EQ(positionOf(1), (Point{320, 0}));
}

TEST_F(ListTest, SmallerItemsStandCentredInTheirTiles) {
    usePages();
    list->layout()->useSquareTiles = true;  // tiles 100 x 100 from the first 100 x 80 item
    list->setDataProvider(numbers(4));
    list->validate();
    // The tile's side is the longer side of the item, 100. The 80-high item has 20 to spare and
    // stands 10 down. Item 3 opens the second row at 100, so it stands at 110.
    EXPECT_EQ(positionOf(0), (Point{0, 10}));
    EXPECT_EQ(positionOf(1), (Point{100, 10}));
    EXPECT_EQ(positionOf(3), (Point{0, 110}));
}

TEST_F(ListTest, AnimatedPageTurnTakesThePageThrowDuration) {
    usePages();
    list->setDataProvider(numbers(14));
    list->setPageThrowDuration(0.25);
    std::vector<int> pages;
    // Notes a page index when it differs from the last one noted, so the list holds page changes
    // instead of one entry per scroll step.
    listeners.push_back(list->addEventListener(ControlEvents::SCROLL, [&](Event&) {
        if (pages.empty() || pages.back() != list->horizontalPageIndex())
            pages.push_back(list->horizontalPageIndex());
    }));
    list->scrollToPageIndex(1, true);
    // The call starts the animation but moves nothing yet; the position changes as frames pass.
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    frames(7);
    EXPECT_GT(list->horizontalScrollPosition(), 0);
    EXPECT_LT(list->horizontalScrollPosition(), 300);
    // A quarter of a second is 15 frames. Seven leave the turn under way, and 16 in all are enough
    // to end it exactly on the page.
    frames(9);
    EXPECT_EQ(list->horizontalScrollPosition(), 300);
    EXPECT_EQ(pages.back(), 1);
    EXPECT_EQ(shownItems(), range(6, 12));
}

TEST_F(ListTest, SwipeTurnsThePageAndTheRenderersFollow) {
    usePages();
    list->setDataProvider(numbers(14));
    list->setMinimumPageThrowVelocity(0.4);
    touch(TouchPhase::BEGAN, 250, 100);
    // Four moves of 15 units cover 60 of the 300, so the nearest page is still page 0. It is the
    // speed of 15 units a frame that turns the page.
    for (int i = 1; i <= 4; ++i) touch(TouchPhase::MOVED, 250 - i * 15, 100);
    // Mid-swipe both pages have renderers.
    EXPECT_EQ(shownItems(), range(0, 12));
    touch(TouchPhase::ENDED, 190, 100);
    // Long enough for the turn to finish after the release.
    frames(40);
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    EXPECT_EQ(shownItems(), range(6, 12));
    EXPECT_EQ(list->selectedIndex(), -1) << "a swipe selects nothing";
    EXPECT_EQ(changes, 0);
}

TEST_F(ListTest, TapSelectsTheItemUnderTheFinger) {
    list->setDataProvider(numbers(10));
    list->validate();
    // Rows of three tiles 100 x 100 (square from 100 x 80).
    touch(TouchPhase::BEGAN, 150, 150);
    touch(TouchPhase::ENDED, 152, 150);
    // x 150 is in the second column and y 150 in the second row: 1 x 3 + 1 = 4. The 2 units
    // between press and release still count as a tap.
    EXPECT_EQ(list->selectedIndex(), 4);
    EXPECT_EQ(changes, 1);
    ASSERT_NE(list->selectedItem(), nullptr);
    EXPECT_EQ(std::any_cast<int>(*list->selectedItem()), 4);
    EXPECT_TRUE(list->itemRendererAt(4)->isSelected());

    // Ended elsewhere: no tap.
    touch(TouchPhase::BEGAN, 50, 50);
    touch(TouchPhase::MOVED, 350, 50);
    touch(TouchPhase::ENDED, 350, 50);
    EXPECT_EQ(list->selectedIndex(), 4);

    list->setIsSelectable(false);
    // Turning selection off also drops the current choice, and later taps leave it at -1.
    EXPECT_EQ(list->selectedIndex(), -1);
    touch(TouchPhase::BEGAN, 50, 50);
    touch(TouchPhase::ENDED, 50, 50);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListTest, SelectedIndexIsCheckedAndNewDataDropsIt) {
    list->setDataProvider(numbers(5));
    list->validate();
    list->setSelectedIndex(2);
    EXPECT_EQ(changes, 1);
    list->setSelectedIndex(2);
    EXPECT_EQ(changes, 1) << "no change, no event";
    // Valid indexes are 0 to 4. Anything outside becomes -1, which stands for no selection,
    // instead of being moved to the nearest item.
    list->setSelectedIndex(5);
    EXPECT_EQ(list->selectedIndex(), -1);
    list->setSelectedIndex(-7);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->selectedItem(), nullptr);

    list->setSelectedIndex(1);
    list->setDataProvider(numbers(2));
    // Index 1 exists in the new data too, but it would mean a different item, so the selection is
    // dropped at once, before validate().
    EXPECT_EQ(list->selectedIndex(), -1);
    list->validate();
    EXPECT_EQ(shownItems(), range(0, 2));
    // Five renderers were in use and two are needed now.
    EXPECT_EQ(list->numSpareRenderers(), 3u);
}

TEST_F(ListTest, LongVerticalListHasRenderersOnlyForRowsInView) {
    tileHeight = 50;
    auto layout = std::make_shared<TiledRowsLayout>();
    layout->useSquareTiles = false;
    list->setLayout(layout);
    list->setDataProvider(numbers(1000));
    list->validate();
    // 3 columns of 100 x 50: 334 rows, the view shows rows 0 to 4.
    EXPECT_EQ(list->maxVerticalScrollPosition(), 334 * 50 - 200);
    // The view is 4 rows high, and the row that starts exactly at its lower edge gets renderers
    // too: 5 x 3 = 15.
    EXPECT_EQ(shownItems(), range(0, 15));
    list->setVerticalScrollPosition(1000);
    // 1000 / 50 = row 20, whose first item is 20 x 3 = 60.
    EXPECT_EQ(shownItems(), range(60, 75));
    EXPECT_EQ(positionOf(61), (Point{100, 1000}));
    // Fifteen are shown at a time, so one more at most was made although the view jumped over
    // dozens of items.
    EXPECT_LE(made, 16);
}

TEST_F(ListTest, NewFactoryReplacesTheRenderersAndBadFactoriesThrow) {
    list->setDataProvider(numbers(3));
    list->validate();
    auto* old = list->itemRendererAt(0);
    ASSERT_NE(old, nullptr);
    int others = 0;
    list->setItemRendererFactory([&] {
        ++others;
        return std::make_shared<NumberRenderer>(50, 50);
    });
    list->validate();
    // Spares of the old factory are not mixed in: the three items get three new renderers.
    EXPECT_EQ(others, 3);
    EXPECT_NE(list->itemRendererAt(0), old);

    // Implements the whole renderer interface without being a display object, so the list has
    // nothing it could add to its content.
    struct NotDrawn : IListItemRenderer {
        std::any d;
        const std::any& data() const override { return d; }
        void setData(const std::any& v) override { d = v; }
        int index() const override { return 0; }
        void setIndex(int) override {}
        List* owner() const override { return nullptr; }
        void setOwner(List*) override {}
        bool isSelected() const override { return false; }
        void setIsSelected(bool) override {}
    };
    list->setItemRendererFactory([] { return std::make_shared<NotDrawn>(); });
    // Setting such a factory raises no error. The problem shows when validate() asks it for
    // renderers.
    EXPECT_THROW(list->validate(), std::logic_error);
}

TEST_F(ListTest, DefaultRenderersAndEmptyData) {
    auto plain = std::make_shared<List>();
    plain->setSize(100, 100);
    plain->validate();
    // A list without items still counts one page, not zero.
    EXPECT_EQ(plain->horizontalPageCount(), 1);
    plain->setDataProvider(numbers(2));
    plain->validate();
    EXPECT_EQ(plain->numActiveRenderers(), 2u);
    // No factory was set on this list, so it makes ListItemRenderer objects of its own.
    EXPECT_NE(dynamic_cast<ListItemRenderer*>(plain->itemRendererAt(1)), nullptr);
    plain->setDataProvider({});
    plain->validate();
    EXPECT_EQ(plain->numActiveRenderers(), 0u);
    plain->dispose();
    // The renderers put aside when the data became empty are let go on disposal.
    EXPECT_EQ(plain->numSpareRenderers(), 0u);
}
