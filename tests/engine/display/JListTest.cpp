/*
 * Checks a scrolling list that keeps row objects only for the slots in view. `visibleRange` turns
 * a scroll position into a range of slots; rows that leave the range become spare and are filled
 * again for slots that enter it. The fixture counts the rows made and logs their calls, so reuse
 * and needless refills both show up. The later tests drive the list with simulated touches: taps
 * on rows, and pulls past either end that load more data. Most figures rest on a row height of 80
 * plus a gap of 3, so slot n starts at n x 83.
 */
#include "engine/display/JList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/JTextField.h"
#include "engine/display/ListTestRows.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

using namespace engine;
using listtest::numbers;
using listtest::SizedRow;

namespace {

// Writes the list's own click hook into the same log the rows write to, so a test can compare the
// order of the two. The log is borrowed and has to outlive the clicks.
class LoggingList : public JList {
public:
    LoggingList(JOpenListItemFactory rows, std::vector<std::string>* log)
        : JList(200, 400, std::move(rows)), _log(log) {}
    void onClickHandler(JOpenListItem& row) override {
        _log->push_back("handler " + std::to_string(row.index()));
    }

private:
    std::vector<std::string>* _log;
};

// A list 200 x 400 at the stage's origin with rows 80 high (83 apart).
class JListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list = std::make_shared<LoggingList>(
            [this] {
                // Counts rows made, not rows shown. The reuse test depends on this number staying
                // put while the list scrolls.
                ++made;
                return JOpenListItem::create<SizedRow>(80, &log);
            },
            &log);
        driver.stage()->addChild(list);
    }
    // `items()` has one entry per value, null where the slot has no row, so the indexes collected
    // here are the slots that currently own one.
    std::vector<int> slotsWithRows() {
        std::vector<int> out;
        std::vector<std::shared_ptr<JOpenListItem>> items = list->items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]) out.push_back(int(i));
        return out;
    }
    // The slot must have a row: a slot out of view gives null, which is dereferenced here. The
    // cast holds because the fixture's factory makes only `SizedRow`.
    int valueAt(int slot) { return static_cast<SizedRow&>(*list->getItemByIndex(slot)).value(); }
    void settle() {
        // Waits for the scroll to come to rest, with a limit of 600 frames so that a scroll that
        // never ends fails the test instead of hanging it.
        for (int i = 0; i < 600 && list->isScrolling(); ++i) driver.frame();
    }
    // Holds the finger down after pulling the content `distance` px down (the
    // drag starts after a first step of 6 px; elasticity 1 moves it 1 : 1).
    void pullDown(double distance) {
        list->setElasticity(1);
        driver.down(100, 100);
        // The first 6 px only start the drag and do not count, so the scroll position ends at
        // exactly -`distance`. The finger stays down; the caller releases it.
        driver.moveTo(100, 106, 1);
        driver.moveTo(100, 106 + distance, 4);
    }

    testsupport::TouchDriver driver{400, 600};
    std::vector<std::string> log;
    std::shared_ptr<JList> list;
    int made = 0;
};

TEST(JListRangeTest, HoldsTheWindowAndAtMostOneRowAroundIt) {
    struct Case {
        int count;
        double rowHeight;
        int gap;
        double top;
        JList::Range range;
    };
    // The second number of a range is one past the last slot. At top 200 the window runs to 600:
    // slot 2 covers 166 to 249 and slot 7 starts at 581, giving {2, 8}. At 166 slot 1 ends exactly
    // on the edge and is still kept, hence {1, 7}. Past the end the range is empty, {10, 10}. With
    // height and gap both 0 there is nothing to divide by, and the range holds all 5 rows. A gap
    // of -3 makes the step 77.
    const Case cases[] = {
        {1000, 80, 3, 200, {2, 8}},
        {1000, 80, 3, 83, {0, 6}},
        {1000, 80, 3, 0, {0, 5}},
        {1000, 80, 3, 166, {1, 7}},
        {3, 80, 3, 0, {0, 3}},
        {1000, 80, 3, -150, {0, 4}},
        {1000, 80, 3, 82500, {993, 999}},
        {10, 80, 3, 5000, {10, 10}},
        {0, 80, 3, 0, {0, 0}},
        {5, 0, 0, 0, {0, 5}},
        {1000, 80, -3, 770, {9, 16}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JList::visibleRange(c.count, c.rowHeight, c.gap, c.top, 400), c.range)
            << c.count << " rows of " << c.rowHeight << " + " << c.gap << " at " << c.top;
}

TEST_F(JListTest, OnlyTheVisibleSlotsHaveRows) {
    list->setDatas(numbers(1000));
    EXPECT_EQ(list->rowHeight(), 80u);
    // 400 / 83 is about 4.8, so five slots reach into the window. The other five of the ten rows
    // made are spare.
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->items().size(), 1000u);
    EXPECT_EQ(list->getItemByIndex(500), nullptr);
    EXPECT_EQ(list->getItemByIndex(1000), nullptr);
    EXPECT_EQ(list->getItemByIndex(-1), nullptr);
    EXPECT_EQ(list->numSpareRows(), 5u) << "the fill made 10 rows";
    EXPECT_EQ(valueAt(4), 4);
    EXPECT_DOUBLE_EQ(list->getItemByIndex(4)->y(), 4 * 83);
}

TEST_F(JListTest, RowsScrollingOutAreReusedForSlotsScrollingIn) {
    list->setDatas(numbers(1000));
    auto first = list->getItemByIndex(0);
    // At 83 slot 0 has just left the window but its end touches the edge, so it keeps its row. At
    // 166 it is out, and that same row object goes to slot 6.
    list->setVerticalScrollPosition(83);
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list->getItemByIndex(0), first);

    list->setVerticalScrollPosition(166);
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list->getItemByIndex(6), first);
    EXPECT_EQ(valueAt(6), 6);
    EXPECT_DOUBLE_EQ(first->y(), 6 * 83);

    // Kept rows are not given their value again.
    auto kept = std::static_pointer_cast<SizedRow>(list->getItemByIndex(3));
    int sets = kept->dataSets;
    // From 166 to 170 slot 3 stays in view, so its row must not be filled again. Filling on each
    // scroll step would still look right but repeat the work constantly.
    list->setVerticalScrollPosition(170);
    EXPECT_EQ(kept->dataSets, sets);

    // Down the whole list and back: never more rows than the fill made.
    for (double y = 0; y <= 83000; y += 997) list->setVerticalScrollPosition(y);
    // Steps of about 1000 px jump over more than a whole window, so no slot stays in view from one
    // step to the next and the rows have to come from the spare ones.
    for (double y = 83000; y >= 0; y -= 1013) list->setVerticalScrollPosition(y);
    EXPECT_EQ(made, 10);
}

TEST_F(JListTest, AShortListHasRowsForEveryValueAndNoScroll) {
    list->setDatas(numbers(3));
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{0, 1, 2}));
    // The scroll limits are brought up to date by `validate()`, so it comes before reading the
    // maximum. Three rows take 3 x 83 = 249, less than the window's 400, which leaves nothing to
    // scroll.
    list->validate();
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 0);
}

TEST_F(JListTest, NewDataKeepsTheScrollPosition) {
    list->setDatas(numbers(1000));
    list->setVerticalScrollPosition(830);
    list->setDatas(numbers(1000, 5000));
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 830);
    // 830 is exactly 10 x 83, so slot 9 ends on the window's edge and still counts as the first
    // one with a row.
    EXPECT_EQ(slotsWithRows().front(), 9);
    EXPECT_EQ(valueAt(9), 5009);
    list->goTop();
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(valueAt(0), 5000);
    list->goBottom();
    // The gap after the last row is part of the content: 1000 x 83 - 400 = 82600.
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 1000 * 83 - 400);
    EXPECT_EQ(slotsWithRows().back(), 999);
}

// A shorter window shows fewer rows and scrolls further, so that the last
// row still comes whole into it; grown again, the position comes back to the
// new end and the rows it uncovers get theirs.
TEST_F(JListTest, ANewWindowHeightMovesTheScrollEndAndTheRowsShown) {
    list->setDatas(numbers(10));
    list->setHeight(200);
    list->goBottom();
    // At 630 the window ends at 830. Slot 7 runs from 581 to 664 and is the first to reach in; row
    // 9 ends at 747 + 80 = 827, so it is whole.
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 830 - 200);
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{7, 8, 9}));
    EXPECT_LE(list->getItemByIndex(9)->y() + 80, list->verticalScrollPosition() + 200);

    list->setHeight(400);
    // The old position of 630 lies past the new end of 430, so it is pulled back, and slots 5 and
    // 6 need rows again.
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 830 - 400);
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{5, 6, 7, 8, 9}));
    list->goTop();
    // At 300 high four slots are enough (300 / 83 is about 3.6). Growing back to 400 uncovers slot
    // 4 without any scrolling, so the height change alone must fill it.
    list->setHeight(300);
    list->setHeight(400);
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(JListTest, RefillingGivesEveryRowItsValueAgain) {
    list->setDatas(numbers(20));
    list->refrash();
    EXPECT_EQ(slotsWithRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int slot : slotsWithRows()) EXPECT_EQ(valueAt(slot), slot);
    list->setDatas({});
    EXPECT_TRUE(list->items().empty());
    // With no values left, the five shown rows join the five spare ones. They are kept for the
    // next fill, not disposed.
    EXPECT_EQ(list->numSpareRows(), 10u);
    EXPECT_EQ(list->rowHeight(), 80u) << "no values: the row height stays";
}

// A row is cleared before every new value: on a refill (as it goes back to
// the spare rows) and when its own value is replaced.
TEST_F(JListTest, ARowIsClearedBeforeEveryNewValue) {
    list->setDatas(numbers(3));
    auto first = std::static_pointer_cast<SizedRow>(list->getItemByIndex(0));
    first->calls.clear();
    list->setItemData(0, 7777);
    EXPECT_EQ(first->calls, (std::vector<std::string>{"clear", "set 7777"}));

    list->setDatas(numbers(3, 10));
    for (int slot : slotsWithRows()) {
        auto& shown = static_cast<SizedRow&>(*list->getItemByIndex(slot));
        // Guards the `end() - 2` below. Only the last two calls are compared, because a refill may
        // give a slot any of the spare rows, each with its own earlier calls.
        ASSERT_GE(shown.calls.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(shown.calls.end() - 2, shown.calls.end()),
                  (std::vector<std::string>{"clear", "set " + std::to_string(10 + slot)}));
    }
}

// One new value fills its own row only; a slot out of view keeps the value
// for the row it gets when it scrolls in; a slot past the values is ignored.
TEST_F(JListTest, OneNewValueFillsOnlyItsOwnRow) {
    list->setDatas(numbers(1000));
    // Position 24900 shows slots 299 to 304, so 302 is in view and has neighbours on both sides
    // that must stay untouched.
    list->setVerticalScrollPosition(83 * 300);
    std::vector<int> before;
    for (int slot : slotsWithRows())
        before.push_back(static_cast<SizedRow&>(*list->getItemByIndex(slot)).dataSets);
    list->setItemData(302, 7777);
    const std::vector<int> slots = slotsWithRows();
    // The counts are matched by position in the two vectors, so the same slots must be in view
    // before and after.
    ASSERT_EQ(slots.size(), before.size());
    for (size_t k = 0; k < slots.size(); ++k)
        EXPECT_EQ(static_cast<SizedRow&>(*list->getItemByIndex(slots[k])).dataSets,
                  before[k] + (slots[k] == 302 ? 1 : 0))
            << "slot " << slots[k];
    EXPECT_EQ(valueAt(302), 7777);

    // Slot 900 has no row, so only the value is stored; the scroll further down shows that the row
    // it gets later is filled with 9999. Index 1000 is one past the end and must not lengthen the
    // data.
    list->setItemData(900, 9999);
    EXPECT_EQ(list->getItemByIndex(900), nullptr);
    list->setItemData(1000, 1);
    EXPECT_EQ(list->datas().size(), 1000u);
    list->setVerticalScrollPosition(83 * 900);
    EXPECT_EQ(valueAt(900), 9999);
}

TEST_F(JListTest, AFooterFollowsTheLastRow) {
    list->setDatas(numbers(10));
    auto footer = std::make_shared<rt::Quad>(200, 20);
    list->addLastChild(footer, 30);
    EXPECT_EQ(footer->parent(), list->viewPort().get());
    // Ten rows end at 830, and the distance of 30 puts the footer at 860. Distance and footer
    // height, 30 + 20 = 50, are added to the scroll range.
    EXPECT_DOUBLE_EQ(footer->y(), 860);
    EXPECT_EQ(list->footerHeight(), 50u);
    list->validate();
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 830 - 400 + 50);

    footer->removeFromParent();
    // A null footer with distance 0 takes the extra 50 px out of the scroll range again. The test
    // removes the quad from the view itself beforehand.
    list->addLastChild(nullptr, 0);
    list->validate();
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 830 - 400);
}

TEST_F(JListTest, EveryRowStandsAtTheHeightOfTheLastRowMeasured) {
    int next = 0;
    const double heights[] = {50, 60, 70};
    // The factory hands out heights 50, 60 and 70 in turn, yet the list uses one height for its
    // whole layout. It settles on 70, so with the gap of 3 slot 5 stands at 5 x 73 = 365.
    auto mixed = std::make_shared<JList>(
        200, 400, [&] { return JOpenListItem::create<SizedRow>(heights[next++ % 3]); }, 3);
    mixed->setDatas(numbers(6));
    EXPECT_EQ(mixed->rowHeight(), 70u);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_DOUBLE_EQ(mixed->getItemByIndex(slot)->y(), slot * 73) << slot;
    mixed->dispose();
}

TEST_F(JListTest, TapsStoreTheTouchAndCallTheRowThenTheList) {
    list->setDatas(numbers(10));
    // Slot 2 starts at 166, so the tap at 176 falls 10 px inside it. The list sits at the stage's
    // origin, which is why the stored global position is the same number.
    driver.tap(50, 83 * 2 + 10);
    EXPECT_EQ(log, (std::vector<std::string>{"row 2", "handler 2"}));
    ASSERT_TRUE(list->getItemByIndex(2)->touch().has_value());
    EXPECT_DOUBLE_EQ(list->getItemByIndex(2)->touch()->globalY(), 83 * 2 + 10);
}

TEST_F(JListTest, PullingPastTheTopLoadsMoreOnRelease) {
    int calls = 0;
    list->setDynamicUpdateFunc([&calls] { ++calls; });
    list->setDatas(numbers(1000));
    ASSERT_NE(list->pullTip(), nullptr);
    EXPECT_EQ(list->pullTip()->text(), "放开加载更多");
    EXPECT_DOUBLE_EQ(list->pullTip()->width(), 200);

    // Exactly 100 px is not enough: no tip appears and the release loads nothing. One pixel more
    // arms the pull.
    pullDown(100);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), -100);
    EXPECT_EQ(list->pullTip()->parent(), nullptr);
    driver.up();
    // Lets the content spring back to the top, so the next pull is measured from 0 again.
    settle();
    EXPECT_EQ(calls, 0);

    pullDown(101);
    EXPECT_TRUE(list->isRawChild(list->pullTip().get())) << "the tip does not scroll";
    // The tip is placed in the list's own frame and moves with the pull: -(100 - 30) + 101 = 31.
    EXPECT_DOUBLE_EQ(list->pullTip()->y(), -(100 - 30) + 101);
    driver.up();
    // The function runs on the release itself, before the content has sprung back. The second
    // check after settling shows that the spring back does not call it again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list->pullTip()->parent(), nullptr);
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(JListTest, PullingPastTheEndLoadsMoreWhenThePullIsAtTheBottom) {
    int calls = 0;
    list->setDynamicUpdateFunc([&calls] { ++calls; });
    list->setDynamicBottom(true);
    list->setDatas(numbers(10));
    list->goBottom();
    ASSERT_DOUBLE_EQ(list->verticalScrollPosition(), 430);
    list->setElasticity(1);
    driver.down(100, 300);
    // Here the finger moves up: 6 px to start the drag, then 101 px past the end.
    driver.moveTo(100, 294, 1);
    driver.moveTo(100, 294 - 101, 4);
    // Unlike the tip at the top, this one belongs to the scrolled content and stands 20 px below
    // its end, at 430 + 400 + 20 = 850.
    EXPECT_EQ(list->pullTip()->parent(), list->viewPort().get());
    EXPECT_DOUBLE_EQ(list->pullTip()->y(), 430 + 400 + 20);
    driver.moveTo(100, 294 - 60, 2);  // back within 100 px: disarmed
    EXPECT_EQ(list->pullTip()->parent(), nullptr);
    // Pulling out again after it was disarmed arms it once more, and the release still gives a
    // single call.
    driver.moveTo(100, 294 - 150, 2);
    driver.up();
    EXPECT_EQ(calls, 1);
}

TEST_F(JListTest, ThePullFunctionMayRefillTheList) {
    list->setDatas(numbers(5));
    // The function replaces the data from inside the release, while the list is still far out of
    // place. The list must finish that touch and its spring back with 50 values instead of 1000.
    list->setDynamicUpdateFunc([this] { list->setDatas(numbers(50)); });
    list->setDatas(numbers(1000));
    pullDown(150);
    driver.up();
    settle();
    EXPECT_EQ(list->items().size(), 50u);
    // Taking the function away also takes the tip away, so `pullTip()` may be null and has to be
    // checked by callers.
    list->setDynamicUpdateFunc(nullptr);
    EXPECT_EQ(list->pullTip(), nullptr);
}

TEST_F(JListTest, DisposeReleasesEveryRowAndTheTip) {
    list->setDynamicUpdateFunc([] {});
    list->setDatas(numbers(1000));
    // Shared owners, so the rows can still be asked after the list has dropped them. A reused row
    // may be in here twice, which does no harm to the check.
    std::vector<std::shared_ptr<JOpenListItem>> rows;
    for (int slot : slotsWithRows()) rows.push_back(list->getItemByIndex(slot));
    // At 2000 the window starts around slot 24, so none of the first slots is still shown. Dispose
    // has to reach spare rows as well as shown ones.
    list->setVerticalScrollPosition(2000);  // the first rows become spare
    for (int slot : slotsWithRows()) rows.push_back(list->getItemByIndex(slot));
    std::shared_ptr<JTextField> tip = list->pullTip();
    list->dispose();
    for (const auto& row : rows) EXPECT_TRUE(row->isDisposed());
    EXPECT_TRUE(tip->isDisposed());
    EXPECT_EQ(list->numSpareRows(), 0u);
    EXPECT_TRUE(list->items().empty());
}

}  // namespace
