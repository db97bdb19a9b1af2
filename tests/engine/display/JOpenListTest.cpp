/*
 * Drives JOpenList with simulated touches and scroll positions and checks which entries have rows,
 * where those rows stand and which are open. The fixture puts a 200 x 300 list on the test stage,
 * so positions follow from a pitch of 43: a title of 40 and a gap of 3. Rows are a small pool that
 * moves along with the window, while data, open state and measured heights belong to the entries.
 * Much of the file checks that split, by scrolling away and back, refilling, removing and
 * disposing. The later tests use long lists and a list inside a scrolled page.
 */
#include "engine/display/JOpenList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/ListTestRows.h"
#include "runtime/controls/ControlEvents.h"
#include "support/DisplayTestSupport.h"
#include "support/TouchDriver.h"

using namespace engine;
using listtest::Height;
using listtest::numbers;
using listtest::SizedRow;

namespace {

// The rows and the list write to one log, which makes the order of their click calls visible. The
// factory captures the constructor's parameters and not the object, because it is handed to the
// base before _log is initialised.
class LoggingList : public JOpenList {
public:
    LoggingList(bool tapable, bool mutiTapable, std::vector<std::string>* log, int* made)
        : JOpenList(
              [log, made] {
                  // Counts rows built by the factory. A reused row does not pass through here,
                  // which is how tests tell reuse from creation.
                  ++*made;
                  return JOpenListItem::create<SizedRow>(40, log);
              },
              tapable, mutiTapable),
          _log(log) {}
    void onClickHandler(JOpenListItem& row) override {
        _log->push_back("handler " + std::to_string(row.index()));
    }

private:
    std::vector<std::string>* _log;
};

// A list 200 x 300 at the stage's origin; rows are 40 high, 43 apart, so
// the window shows rows 0 to 6 and has rows 0 to 7 in use (one more below).
// `row(i)` is the row of entry i, which must be in use.
class JOpenListTest : public ::testing::Test {
protected:
    // The listener is added after the first validate, so the resize of the first layout is not
    // counted. log and made are not reset here: a test that needs a fresh count sets it itself.
    std::shared_ptr<JOpenList> makeList(bool tapable = false, bool mutiTapable = false) {
        list = std::make_shared<LoggingList>(tapable, mutiTapable, &log, &made);
        list->setSize(200, 300);
        driver.stage()->addChild(list);
        list->validate();  // the control's own "resize" for its first size
        resizes = 0;
        listeners.push_back(list->addEventListener(JOpenList::RESIZE, [this](rt::Event&) { ++resizes; }));
        return list;
    }
    // The cast is unchecked and relies on the lists of this fixture making SizedRow rows. A
    // missing row throws, so the test fails with the entry's number instead of reading through
    // null. Fetch the row anew after scrolling or refilling, since the same object may then stand
    // for another entry.
    SizedRow& row(size_t i) {
        std::shared_ptr<JOpenListItem> r = list->itemAt(int(i));
        if (!r) throw std::out_of_range("entry " + std::to_string(i) + " has no row in use");
        return static_cast<SizedRow&>(*r);
    }
    // Bounded to 600 frames, so a scroll that does not come to rest makes the following checks
    // fail instead of hanging the run.
    void settle() {
        for (int i = 0; i < 600 && list->isScrolling(); ++i) driver.frame();
    }
    // Scrolls to the end and pulls the list 200 px further before letting go.
    void pullPastTheEnd() {
        // Validating first brings the scroll bounds up to date with the entries now shown; a page
        // added by an earlier pull would otherwise not yet count in the maximum.
        list->validate();
        list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
        driver.drag(100, 280, 80);
        settle();
    }
    std::vector<int> indexes() {
        std::vector<int> out;
        for (const auto& r : list->items()) out.push_back(r->index());
        return out;
    }

    testsupport::TouchDriver driver{400, 400};
    std::vector<std::string> log;
    std::shared_ptr<JOpenList> list;
    // Declared after list and so destroyed before it: the listeners are released first.
    std::vector<rt::ScopedListener> listeners;
    int resizes = 0;
    int made = 0;
};

// Pages are of 10 entries: 10, then 20, then 25 because the data ends there, and a third pull
// finds nothing to add. The window cuts rows 0 to 6, the last from 258 to 298, and row 7 at 301 is
// the one below, hence 8 rows.
TEST_F(JOpenListTest, PullingPastTheEndAddsOnePageAtATime) {
    makeList();
    list->setDatas(numbers(25));
    EXPECT_EQ(list->shownCount(), 10u);
    EXPECT_EQ(list->items().size(), 8u) << "rows only for the window and one more";
    std::vector<size_t> rows;
    for (int pull = 0; pull < 3; ++pull) {
        pullPastTheEnd();
        rows.push_back(list->shownCount());
    }
    EXPECT_EQ(rows, (std::vector<size_t>{20, 25, 25}));
    // This height counts a gap below every entry, the last one too: 25 * 43 = 1075.
    EXPECT_EQ(list->maxVisibleHeight(), 25 * 43);
    EXPECT_EQ(row(24).value(), 24);
    EXPECT_EQ(row(24).index(), 24);
    EXPECT_FALSE(list->scrolling()) << "paging ends the scroll's tap guard";
    EXPECT_DOUBLE_EQ(row(24).y(), 24 * 43);
}

// Five rows take 5 * 43 = 215 of the 300 px, so there is nothing to scroll and the pull adds no
// page, although seven more entries are waiting.
TEST_F(JOpenListTest, FewRowsNeverPage) {
    makeList();
    list->setShowItemNum(5);
    list->setDatas(numbers(12));
    pullPastTheEnd();
    EXPECT_EQ(list->shownCount(), 5u);
}

TEST_F(JOpenListTest, NewDataGoesBackToTheFirstPageWithEveryRowClosed) {
    makeList(true);
    list->setDatas(numbers(25));
    pullPastTheEnd();
    ASSERT_EQ(list->shownCount(), 20u);
    list->setVerticalScrollPosition(0);  // back to row 3
    list->setCurrentIndex(3);
    ASSERT_TRUE(row(3).isOpen());
    // Holds on to the row object itself, because after the refill entry 3 may be shown by another
    // row.
    auto opened = list->itemAt(3);

    // The same number of entries with values from 100 on. The list must go back to 10 shown
    // entries, close entry 3 and keep the rows it no longer needs as spares: those made so far
    // less the 8 in use.
    list->setDatas(numbers(25, 100));
    EXPECT_EQ(list->shownCount(), 10u);
    EXPECT_EQ(list->items().size(), 8u);
    EXPECT_EQ(list->numSpareRows(), size_t(made) - 8) << "every other row waits for reuse";
    EXPECT_FALSE(opened->isOpen());
    EXPECT_FALSE(list->isItemOpen(3));
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(row(i).value(), int(100 + i));
    // Entry 9 has no row at the top, where rows 0 to 7 are in use, so the list is scrolled before
    // row(9) may be asked for.
    list->setVerticalScrollPosition(list->itemTop(9));
    EXPECT_EQ(row(9).value(), 109);
    EXPECT_EQ(list->currentIndex(), 3) << "a fill leaves the open index as it was";
}

// An open row is 70 high, its title of 40 and content of 30, so the row below moves from 86 to 43
// + 73 = 116. A tap counts by where it lands: at 98 it meets the content of row 1 and changes
// nothing.
TEST_F(JOpenListTest, OneOpenRowAtATimeByTitleTaps) {
    makeList(true);
    list->setDatas(numbers(5));
    driver.tap(100, 43 + 20);  // title of row 1
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(row(1).isOpen());
    EXPECT_DOUBLE_EQ(row(1).getHeight(), 70) << "an open row measures its content too";
    EXPECT_DOUBLE_EQ(row(2).y(), 43 + 73);
    EXPECT_EQ(resizes, 1);

    driver.tap(100, 43 + 40 + 15);  // content of row 1
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(resizes, 1);

    // Row 1 is still open when the finger comes down, so the title of row 2 is at 116 to 156 and
    // not at 86.
    driver.tap(100, 43 + 73 + 20);  // title of row 2
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_FALSE(row(1).isOpen());
    EXPECT_TRUE(row(2).isOpen());

    driver.tap(100, 86 + 20);  // title of row 2 again, now that row 1 is closed
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(row(2).isOpen());
    EXPECT_DOUBLE_EQ(row(2).getHeight(), 40);
    // Three changes of the open row, three events: opening row 1, switching to row 2 and closing
    // row 2. The switch closes one row and opens another but sends one event.
    EXPECT_EQ(resizes, 3);
    EXPECT_TRUE(log.empty()) << "onClick belongs to the plain mode";
}

// With many open rows there is no single current index: it stays -1, and setting it opens nothing.
// Positions still follow the open rows, but this mode sends no resize event.
TEST_F(JOpenListTest, ManyOpenRowsToggleByTitleTaps) {
    makeList(true, true);
    list->setDatas(numbers(5));
    driver.tap(100, 20);       // row 0
    driver.tap(100, 73 + 20);  // row 1, below the open row 0
    EXPECT_TRUE(row(0).isOpen());
    EXPECT_TRUE(row(1).isOpen());
    list->setCurrentIndex(3);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(row(3).isOpen());
    driver.tap(100, 20);
    EXPECT_FALSE(row(0).isOpen());
    EXPECT_DOUBLE_EQ(row(1).y(), 43);
    EXPECT_EQ(resizes, 0);
}

// The tap at 91 falls in row 2, which starts at 86. The shared log proves the order, the row's own
// click before the list's handler; a touch that turned into a drag must call neither.
TEST_F(JOpenListTest, PlainTapsCallTheRowThenTheList) {
    makeList();
    list->setDatas(numbers(5));
    driver.tap(100, 2 * 43 + 5);
    EXPECT_EQ(log, (std::vector<std::string>{"row 2", "handler 2"}));
    log.clear();
    driver.drag(100, 2 * 43 + 5, 2 * 43 + 35, 4);  // 30 px: a drag, not a tap
    EXPECT_TRUE(log.empty());
}

// The height is the sum of the rows, each with its gap: 43 + 63 + 53 = 159. Row 2 stands below the
// first two, at 106.
TEST_F(JOpenListTest, SizesItselfToItsRowsWhenNotScrolling) {
    makeList();
    list->setIsScrollAbled(false);
    list->setDatas({Height{40}, Height{60}, Height{50}});
    EXPECT_EQ(list->maxVisibleHeight(), 159);
    EXPECT_EQ(list->maxVisibleWidth(), 200);
    EXPECT_DOUBLE_EQ(list->viewRect().height, 159);
    list->validate();
    EXPECT_DOUBLE_EQ(list->actualHeight(), 159);
    EXPECT_DOUBLE_EQ(row(2).y(), 106);

    // A height of 0 leaves the height to the rows, while the width given is taken.
    list->setVisibeRect(120, 0);
    EXPECT_DOUBLE_EQ(list->viewRect().width, 120);
    EXPECT_DOUBLE_EQ(list->viewRect().height, 159);
}

TEST_F(JOpenListTest, RemovingARowRenumbersTheRest) {
    makeList();
    list->setDatas(numbers(5));
    // A copy of the pointer, so the row can still be examined after the list has let it go.
    auto third = list->items()[2];
    list->removeItem(third);
    EXPECT_EQ(indexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->numSpareRows(), 1u);
    EXPECT_FALSE(third->hasData());
    EXPECT_EQ(third->parent(), nullptr);
    EXPECT_EQ(third->drawer(), nullptr);
    list->removeItem(third);  // not in use any more: nothing
    EXPECT_EQ(list->numSpareRows(), 1u);

    // With true the row is given up instead of kept, so the number of spares stays at 1.
    list->removeItem(list->items()[0], true);
    EXPECT_EQ(list->numSpareRows(), 1u) << "a released row is not kept for reuse";
}

// Touching an edge counts as in view. At scroll position 100 the window runs from 100 to 400: row
// 8 starts exactly at 400 and is in, while row 1 ends at 90 and is out. Rows 1 and 9 are still in
// use as the hidden ones at the edges, which makes 9 rows.
TEST_F(JOpenListTest, RowsOutsideTheWindowAreHidden) {
    makeList();
    list->setShowItemNum(25);
    list->setGap(10);  // rows 50 apart: row 6 touches the bottom edge at 300
    list->setDatas(numbers(25));
    EXPECT_EQ(list->inViewItem().size(), 7u);
    EXPECT_TRUE(row(6).isInView());
    EXPECT_FALSE(row(7).isInView());
    EXPECT_FALSE(row(7).visible());
    list->setVerticalScrollPosition(100);
    EXPECT_EQ(list->items().front()->index(), 1);
    EXPECT_EQ(list->items().size(), 9u);
    EXPECT_FALSE(row(1).isInView());
    EXPECT_TRUE(row(2).isInView());
    EXPECT_TRUE(row(8).isInView());
    EXPECT_FALSE(row(9).isInView());
    EXPECT_EQ(list->viewRect(), (rt::Rectangle{0, 100, 200, 300}));
}

// scrolled() speaks of the touch under way and starts anew with the next finger down. scrolling()
// lasts longer, through the throw after the finger is lifted.
TEST_F(JOpenListTest, TellsADragFromATap) {
    makeList();
    list->setShowItemNum(25);
    list->setDatas(numbers(25));
    driver.down(100, 250);
    EXPECT_FALSE(list->scrolled());
    driver.moveTo(100, 150);
    EXPECT_TRUE(list->scrolled());
    EXPECT_TRUE(list->scrolling());
    driver.up();
    EXPECT_TRUE(list->scrolling()) << "until the throw comes to rest";
    settle();
    // One more frame after the scroll has come to rest, since the flag may be taken back a frame
    // later.
    driver.frame();
    EXPECT_FALSE(list->scrolling());
    driver.down(100, 100);
    EXPECT_FALSE(list->scrolled());
    driver.up();
}

// Index 8 stays stored when the data shrinks to three entries, so opening row 1 has to close an
// entry that no longer exists. An index beyond the data, such as 40, is stored as given: it closes
// row 1 and opens nothing.
TEST_F(JOpenListTest, AStaleOpenIndexIsNeverReached) {
    makeList(true);
    list->setDatas(numbers(25));
    list->setCurrentIndex(8);
    list->setDatas(numbers(3));
    list->setCurrentIndex(1);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(row(1).isOpen());
    list->setCurrentIndex(40);
    EXPECT_EQ(list->currentIndex(), 40);
    EXPECT_FALSE(row(1).isOpen());
}

// Ten entries need 8 rows for the window; four entries free 4 of them, and the next ten take those
// back. So the count stays at 8 and no spare is left.
TEST_F(JOpenListTest, SpareRowsAreReusedBeforeNewOnesAreMade) {
    makeList();
    made = 0;
    list->setDefaultCreateItemFunction([this] {
        ++made;
        return JOpenListItem::create<SizedRow>();
    });
    list->setDatas(numbers(10));
    list->setDatas(numbers(4));
    list->setDatas(numbers(10));
    EXPECT_EQ(made, 8) << "the rows of the window, made once";
    EXPECT_EQ(list->numSpareRows(), 0u);
}

TEST_F(JOpenListTest, DisposeReleasesRowsInUseAndSpareRows) {
    makeList();
    list->setDatas(numbers(10));
    // A copy of the list's pointers, not a reference: six entries then leave two of these 8 rows
    // as spares, and dispose must reach both groups.
    std::vector<std::shared_ptr<JOpenListItem>> rows = list->items();
    list->setDatas(numbers(6));
    list->dispose();
    for (const auto& r : rows) EXPECT_TRUE(r->isDisposed());
    EXPECT_TRUE(list->items().empty());
    EXPECT_EQ(list->numSpareRows(), 0u);
}

// --- long lists: rows only for what is seen ------------------------------------------

// The rows in use stand for consecutive entries, each showing its own value
// at its entry's place, and reach from the last entry above the window to
// the first below it, no further.
void expectRowsForTheWindow(const JOpenList& list, double top, double height, int pitch) {
    // With a pitch of 43, a gap of 3 and top at 21517, entry 499 ends at 21497, above the window,
    // and entry 500 ends at 21540, inside it. So the first row must be 499, no earlier and no
    // later. Touching counts as inside, hence >= and <= on the inner side. At either end of the
    // list there may be no row beyond the window.
    const auto& rows = list.items();
    ASSERT_FALSE(rows.empty());
    int first = rows.front()->index();
    for (size_t k = 0; k < rows.size(); ++k) {
        const auto& r = static_cast<const SizedRow&>(*rows[k]);
        ASSERT_EQ(r.index(), first + int(k));
        EXPECT_EQ(r.value(), r.index()) << "entry " << r.index() << " shows its own value";
        EXPECT_DOUBLE_EQ(r.y(), double(r.index()) * pitch);
    }
    int last = rows.back()->index();
    int lastEntry = int(list.shownCount()) - 1;
    EXPECT_TRUE(first == 0 || first * pitch + pitch - list.gap() < top) << "the row above the window";
    EXPECT_TRUE(first == 0 || (first + 1) * pitch + pitch - list.gap() >= top) << "no more than one above";
    EXPECT_TRUE(last == lastEntry || last * pitch > top + height) << "the row below the window";
    EXPECT_TRUE(last == lastEntry || (last - 1) * pitch <= top + height) << "no more than one below";
}

TEST_F(JOpenListTest, ALongListHasRowsOnlyForTheWindow) {
    makeList();
    list->setShowItemNum(100000);
    list->setDatas(numbers(100000));
    EXPECT_EQ(list->maxVisibleHeight(), 100000 * 43);
    list->validate();
    // The range ends at the last row itself, so its gap of 3 is taken off, as is the window's 300:
    // 4299697.
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 100000 * 43 - 3 - 300)
        << "the scroll bounds come from the entries, not from the rows on display";
    // The positions around entry 500 try the edges: 17 cuts it, 40 touches its lower end and 43 is
    // exactly the top of entry 501. The others are far jumps and the very end.
    for (double top : {0.0, 43.0 * 500 + 17, 43.0 * 500 + 40, 43.0 * 500 + 43, 43.0 * 77777, 43.0 * 99990,
                       list->maxVerticalScrollPosition()}) {
        SCOPED_TRACE(top);
        list->setVerticalScrollPosition(top);
        expectRowsForTheWindow(*list, top, 300, 43);
        EXPECT_LE(list->items().size(), 10u) << "8 rows cut by the window at most, and one at each edge";
    }
    EXPECT_LE(made, 10) << "rows that scroll out are reused for the rows that scroll in";
}

// Rows of entries in the middle of a long list open; the rows below move by
// the open height, and an open entry stays open while its row is reused
// elsewhere.
TEST_F(JOpenListTest, OpenRowsMoveTheRowsBelowInBothOpenModes) {
    // A new list for each mode, because the mode is fixed when the list is made.
    for (bool many : {false, true}) {
        SCOPED_TRACE(many ? "many open" : "one open");
        makeList(true, many);
        list->setShowItemNum(1000);
        list->setDatas(numbers(1000));
        list->setVerticalScrollPosition(43 * 500);
        // The window starts at entry 500, so entry 501 is 43 below its top edge.
        driver.tap(100, 43 + 20);  // title of entry 501
        ASSERT_TRUE(list->isItemOpen(501));
        EXPECT_EQ(list->currentIndex(), many ? -1 : 501);
        EXPECT_DOUBLE_EQ(row(501).getHeight(), 70);
        EXPECT_DOUBLE_EQ(row(502).y(), 502 * 43 + 30);
        EXPECT_EQ(list->maxVisibleHeight(), 1000 * 43 + 30);

        list->setVerticalScrollPosition(43 * 900);
        // The open entry has no row here, yet its extra 30 px must still push down entry 901. The
        // open height is therefore kept by entry, not read from rows in use.
        EXPECT_EQ(list->itemAt(501), nullptr);
        EXPECT_DOUBLE_EQ(row(901).y(), 901 * 43 + 30);
        list->setVerticalScrollPosition(43 * 500);
        EXPECT_TRUE(row(501).isOpen()) << "the entry's new row opens as it comes into view";
        EXPECT_DOUBLE_EQ(row(502).y(), 502 * 43 + 30);

        // Within the window the open entry 501 takes 43 to 116 and entry 502 follows up to 159, so
        // this tap at 179 hits the title of 503. With one open row, 501 closes and 502 moves back
        // up by 30; with many, both stay open and 504 is moved by 60.
        driver.tap(100, 43 + 73 + 43 + 20);  // title of entry 503
        EXPECT_EQ(row(501).isOpen(), many);
        EXPECT_TRUE(row(503).isOpen());
        EXPECT_DOUBLE_EQ(row(502).y(), 502 * 43 + (many ? 30 : 0));
        EXPECT_DOUBLE_EQ(row(504).y(), 504 * 43 + (many ? 60 : 30));
        EXPECT_EQ(list->maxVisibleHeight(), 1000 * 43 + (many ? 60 : 30));
        // Takes the old list off the stage, so the next round's taps meet the new one alone, and
        // drops its listeners with it.
        list->removeFromParent(true);
        listeners.clear();
    }
}

// Entries of different heights: each stands below the one before by that
// entry's measured height once its row was in use, wherever the window is.
TEST_F(JOpenListTest, EntriesStandByTheirMeasuredHeights) {
    // Heights repeat as 20, 30, 40, 50, 60, so five entries with their gaps take 215 and all 2000
    // take 86000.
    makeList();
    list->setShowItemNum(2000);
    std::vector<std::any> values;
    int total = 0;
    for (int i = 0; i < 2000; ++i) {
        values.emplace_back(Height{double(20 + i % 5 * 10)});
        total += 20 + i % 5 * 10 + 3;
    }
    list->setDatas(values);
    // Steps of 250 are shorter than the window of 300, so no entry is passed over unmeasured. The
    // bound is read again on every turn because the total changes as real heights come in.
    for (double top = 0; top < list->maxVisibleHeight(); top += 250) {
        list->setVerticalScrollPosition(top);
        const auto& rows = list->items();
        for (size_t k = 0; k + 1 < rows.size(); ++k) {
            ASSERT_DOUBLE_EQ(rows[k + 1]->y(), rows[k]->y() + rows[k]->getHeight() + 3) << "top " << top;
            ASSERT_EQ(list->itemTop(rows[k]->index()), int(rows[k]->y()));
        }
    }
    EXPECT_EQ(list->maxVisibleHeight(), total) << "every entry was measured on the way";
    list->setVerticalScrollPosition(0);
    EXPECT_DOUBLE_EQ(row(3).y(), 20 + 30 + 40 + 9);
}

// A refresh with as many entries fills the rows in use again and no other;
// one changed value fills its own row only.
TEST_F(JOpenListTest, ARefreshFillsOnlyTheRowsInUse) {
    makeList();
    list->setShowItemNum(1000);
    list->setDatas(numbers(1000));
    list->setVerticalScrollPosition(43 * 300);
    // Takes the fill counters in row order. Two results can be compared place by place as long as
    // the same rows remain in use.
    auto fills = [this] {
        std::vector<int> out;
        for (const auto& r : list->items()) out.push_back(static_cast<SizedRow&>(*r).dataSets);
        return out;
    };
    std::vector<int> before = fills();
    int madeBefore = made;

    // The number of entries is the same, so scroll position and rows stay: one more fill for each
    // row and none made.
    list->setDatas(numbers(1000));
    std::vector<int> after = fills();
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) EXPECT_EQ(after[k], before[k] + 1);
    EXPECT_EQ(made, madeBefore);

    list->setItemData(302, 7777);
    std::vector<int> once = fills();
    for (size_t k = 0; k < once.size(); ++k)
        EXPECT_EQ(once[k], after[k] + (list->items()[k]->index() == 302 ? 1 : 0));
    EXPECT_EQ(row(302).value(), 7777);

    // The value is stored with the entry although no row shows it, and reaches a row when entry
    // 900 scrolls into view.
    list->setItemData(900, 9999);  // out of view: no row filled
    EXPECT_EQ(fills(), once);
    list->setVerticalScrollPosition(43 * 900);
    EXPECT_EQ(row(900).value(), 9999);
}

// A row in use is cleared before every new value, so that a value the row
// cannot show leaves nothing of the entry it showed before; the base's clear
// only drops the data.
TEST_F(JOpenListTest, ARowInUseIsClearedBeforeEveryNewValue) {
    // Each row logs its calls, so the tests below see the order too: clear has to come before set,
    // or it would wipe out the value just shown.
    makeList();
    list->setDatas(numbers(3));
    for (const auto& r : list->items()) static_cast<SizedRow&>(*r).calls.clear();

    list->setDatas(numbers(3, 10));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(row(i).calls, (std::vector<std::string>{"clear", "set " + std::to_string(10 + i)}));

    row(1).calls.clear();
    list->setItemData(1, 99);
    EXPECT_EQ(row(1).calls, (std::vector<std::string>{"clear", "set 99"}));

    const int sets = row(2).dataSets;
    // The qualified name calls the base's version past any override in SizedRow. It drops the data
    // without setting a new value, so the counter stays.
    row(2).JOpenListItem::clear();
    EXPECT_FALSE(row(2).hasData());
    EXPECT_EQ(row(2).dataSets, sets);
}

// A list sized to its rows inside a scrolled page: with the page's view
// followed, only the rows the page shows are in use, and they follow the
// page's scroll when drawn; without, every row is in use as before.
TEST_F(JOpenListTest, AListInAScrolledPageFollowsThePagesView) {
    // Both lists are 43000 high and lie one below the other, the first at 100, the second right
    // after it. They differ in setFollowsEnclosingView, so any difference in their rows comes from
    // it.
    auto page = std::make_shared<JScrollContainer>(200, 300);
    driver.stage()->addChild(page);
    std::vector<std::shared_ptr<JOpenList>> lists;
    for (bool follows : {true, false}) {
        auto inner = std::make_shared<JOpenList>(rowClass<SizedRow>());
        inner->setIsScrollAbled(false);
        inner->setShowItemNum(1000);
        inner->setFollowsEnclosingView(follows);
        inner->setY(100 + (follows ? 0 : 43000));
        page->addChild(inner);
        inner->setDatas(numbers(1000));
        lists.push_back(inner);
    }
    const auto& inner = lists[0];
    EXPECT_DOUBLE_EQ(inner->viewRect().height, 43000);
    // The list lies 100 below the page's top, so in its own coordinates the page's window starts
    // at -100.
    expectRowsForTheWindow(*inner, -100, 300, 43);
    EXPECT_EQ(lists[1]->items().size(), 1000u);

    // The second position puts the window's lower edge exactly on the top of the last entry: 42657
    // + 300 = 43 * 999. The return to 0 shows that the rows follow upwards as well.
    for (double top : {43.0 * 400, 100 + 43.0 * 999 - 300, 0.0}) {
        SCOPED_TRACE(top);
        page->setVerticalScrollPosition(top);
        // Drawing is what makes the inner list look at the page's view again, so it must come
        // between the scroll and the check.
        testsupport::renderToRecording(*driver.stage());
        expectRowsForTheWindow(*inner, top - 100, 300, 43);
    }
}

}  // namespace
