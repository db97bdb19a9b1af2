/*
 * Checks how PageIndicator lays out one symbol per page and how taps change the selected page.
 * Factories given in the fixture make the symbols, count the normal ones and remember the selected
 * one, so the tests can see which position holds it. Layout is read after validate(), and taps go
 * through the TouchProcessor in stage coordinates. Other tests cover limits on page count and
 * selection, factories that return nothing, and the vertical direction.
 */
#include "runtime/controls/PageIndicator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"

using namespace rt;

namespace {

// Symbols of 8 x 8 with a gap of 4 and padding of 6 put one symbol every 12 units, starting at 6.
// The indicator stands at (100, 100) on the stage.
class PageIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        indicator->setGap(4);
        indicator->setPadding(6);
        indicator->setNormalSymbolFactory([this] {
            ++normalsMade;
            return std::make_shared<Quad>(8, 8, 0x444444);
        });
        indicator->setSelectedSymbolFactory([this] {
            auto symbol = std::make_shared<Quad>(8, 8, 0xffffff);
            // Keeps a plain pointer to the newest selected symbol, just to compare it with the
            // entries of symbols().
            selected = symbol.get();
            return symbol;
        });
        indicator->setPageCount(3);
        indicator->setX(100);
        indicator->setY(100);
        stage->addChild(indicator);
        // Added after the page count is set, so the set-up itself is not counted as a change.
        listener = indicator->addEventListener(ControlEvents::CHANGE, [this](Event&) { ++changes; });
    }
    void TearDown() override { stage->dispose(); }

    // A tap at a point of the indicator.
    void tap(double x) {
        // x is relative to the indicator, hence the 100. The y of 110 is the middle of its 20
        // units of height.
        touches.enqueue(0, TouchPhase::BEGAN, 100 + x, 110);
        touches.advanceTime(0.02);
        touches.enqueue(0, TouchPhase::ENDED, 100 + x, 110);
        touches.advanceTime(0.02);
    }
    std::vector<double> symbolXs() {
        // Symbols are made and placed by validation, so it has to come before they are read.
        indicator->validate();
        std::vector<double> xs;
        for (DisplayObject* s : indicator->symbols()) xs.push_back(s->x());
        return xs;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    TouchProcessor touches{stage};
    std::shared_ptr<PageIndicator> indicator = std::make_shared<PageIndicator>();
    DisplayObject* selected = nullptr;
    int normalsMade = 0;
    int changes = 0;
    ScopedListener listener;
};

}  // namespace

TEST_F(PageIndicatorTest, SymbolsInARowWithGapAndPadding) {
    EXPECT_EQ(symbolXs(), (std::vector<double>{6, 18, 30}));
    // 6 + 3 x 8 + 2 x 4 + 6 = 44 wide and 6 + 8 + 6 = 20 high.
    EXPECT_EQ(indicator->actualWidth(), 44);
    EXPECT_EQ(indicator->actualHeight(), 20);
    // Three pages need two normal symbols, since the third place is taken by the selected one.
    EXPECT_EQ(normalsMade, 2);
    EXPECT_EQ(indicator->symbols()[0], selected);

    indicator->setSelectedIndex(2);
    indicator->validate();
    EXPECT_EQ(indicator->symbols()[2], selected);
    EXPECT_EQ(selected->x(), 30);
    EXPECT_EQ(changes, 1);

    // A wider indicator centres them.
    indicator->setSize(100, 20);
    // The row of symbols is 32 wide, so it starts at (100 - 32) / 2 = 34.
    EXPECT_EQ(symbolXs(), (std::vector<double>{34, 46, 58}));
}

TEST_F(PageIndicatorTest, TapTurnsToThePreviousOrNextPage) {
    struct Case {
        double x;
        int expected;
    };
    indicator->setSelectedIndex(1);
    changes = 0;
    // The selected symbol's centre is at 22.
    const Case cases[] = {{40, 2}, {40, 2}, {2, 1}, {2, 0}, {2, 0}, {21, 1}};
    int expectedChanges = 0, last = 1;
    for (const Case& c : cases) {
        tap(c.x);
        EXPECT_EQ(indicator->selectedIndex(), c.expected) << c.x;
        // Counts a change only where the expected page differs from the one before, which gives 4
        // events for the 6 taps.
        if (c.expected != last) ++expectedChanges;
        last = c.expected;
    }
    EXPECT_EQ(changes, expectedChanges) << "no event when already at an end";
}

TEST_F(PageIndicatorTest, PreciseTapPicksTheNearestSymbol) {
    indicator->setInteractionMode(PageIndicator::InteractionMode::PRECISE);
    // The centres are at 10, 22 and 34. A tap at 33 goes straight from page 0 to page 2, and one
    // at 1, in the padding, still picks the first.
    tap(33);
    EXPECT_EQ(indicator->selectedIndex(), 2);
    tap(1);
    EXPECT_EQ(indicator->selectedIndex(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(PageIndicatorTest, PageCountKeepsTheSelectionInRange) {
    indicator->setSelectedIndex(2);
    changes = 0;
    indicator->setPageCount(2);
    // Page 2 no longer exists with two pages, so the selection moves to the last one and listeners
    // hear of it.
    EXPECT_EQ(indicator->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    indicator->setPageCount(0);
    // A count of 0 is raised to 1, so there is still a page to select.
    EXPECT_EQ(indicator->pageCount(), 1);
    EXPECT_EQ(indicator->selectedIndex(), 0);
    EXPECT_EQ(symbolXs().size(), 1u);
    indicator->setSelectedIndex(5);
    // Index 5 is brought back to the last page, which is page 0 here.
    EXPECT_EQ(indicator->selectedIndex(), 0);

    // Factories that give nothing fall back to the default symbols.
    indicator->setNormalSymbolFactory([] { return DisplayObjectPtr(); });
    indicator->setPageCount(4);
    // The selected symbol still comes from its own factory, and the other three are the default
    // ones.
    EXPECT_EQ(symbolXs().size(), 4u);
}

TEST_F(PageIndicatorTest, VerticalIndicatorStacksItsSymbols) {
    // The same numbers as for the row, with the axes swapped: 44 becomes the height and 20 the
    // width.
    indicator->setDirection(Direction::VERTICAL);
    indicator->validate();
    std::vector<double> ys;
    for (DisplayObject* s : indicator->symbols()) ys.push_back(s->y());
    EXPECT_EQ(ys, (std::vector<double>{6, 18, 30}));
    EXPECT_EQ(indicator->actualWidth(), 20);
    EXPECT_EQ(indicator->actualHeight(), 44);
}
