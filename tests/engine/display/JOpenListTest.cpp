#include "engine/display/JOpenList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/ListTestRows.h"
#include "runtime/controls/ControlEvents.h"
#include "support/TouchDriver.h"

using namespace engine;
using listtest::Height;
using listtest::numbers;
using listtest::SizedRow;

namespace {

class LoggingList : public JOpenList {
public:
    LoggingList(bool tapable, bool mutiTapable, std::vector<std::string>* log)
        : JOpenList([log] { return JOpenListItem::create<SizedRow>(40, log); }, tapable, mutiTapable),
          _log(log) {}
    void onClickHandler(JOpenListItem& row) override {
        _log->push_back("handler " + std::to_string(row.index()));
    }

private:
    std::vector<std::string>* _log;
};

// A list 200 x 300 at the stage's origin; rows are 40 high, 43 apart.
class JOpenListTest : public ::testing::Test {
protected:
    std::shared_ptr<JOpenList> makeList(bool tapable = false, bool mutiTapable = false) {
        list = std::make_shared<LoggingList>(tapable, mutiTapable, &log);
        list->setSize(200, 300);
        driver.stage()->addChild(list);
        list->validate();  // the control's own "resize" for its first size
        resizes = 0;
        listeners.push_back(list->addEventListener(JOpenList::RESIZE, [this](rt::Event&) { ++resizes; }));
        return list;
    }
    SizedRow& row(size_t i) { return static_cast<SizedRow&>(*list->items().at(i)); }
    void settle() {
        for (int i = 0; i < 600 && list->isScrolling(); ++i) driver.frame();
    }
    // Scrolls to the end and pulls the list 200 px further before letting go.
    void pullPastTheEnd() {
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
    std::vector<rt::ScopedListener> listeners;
    int resizes = 0;
};

TEST_F(JOpenListTest, PullingPastTheEndAddsOnePageAtATime) {
    makeList();
    list->setDatas(numbers(25));
    EXPECT_EQ(list->items().size(), 10u);
    std::vector<size_t> rows;
    for (int pull = 0; pull < 3; ++pull) {
        pullPastTheEnd();
        rows.push_back(list->items().size());
    }
    EXPECT_EQ(rows, (std::vector<size_t>{20, 25, 25}));
    EXPECT_EQ(row(24).value(), 24);
    EXPECT_EQ(row(24).index(), 24);
    EXPECT_FALSE(list->scrolling()) << "paging ends the scroll's tap guard";
    EXPECT_DOUBLE_EQ(row(24).y(), 24 * 43);
}

TEST_F(JOpenListTest, FewRowsNeverPage) {
    makeList();
    list->setShowItemNum(5);
    list->setDatas(numbers(12));
    pullPastTheEnd();
    EXPECT_EQ(list->items().size(), 5u);
}

TEST_F(JOpenListTest, NewDataGoesBackToTheFirstPageWithEveryRowClosed) {
    makeList(true);
    list->setDatas(numbers(25));
    pullPastTheEnd();
    ASSERT_EQ(list->items().size(), 20u);
    list->setCurrentIndex(3);
    ASSERT_TRUE(row(3).isOpen());
    auto opened = list->items()[3];

    list->setDatas(numbers(25, 100));
    EXPECT_EQ(list->items().size(), 10u);
    EXPECT_EQ(list->numSpareRows(), 10u);
    EXPECT_FALSE(opened->isOpen());
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(row(i).value(), int(100 + i));
    EXPECT_EQ(list->currentIndex(), 3) << "a fill leaves the open index as it was";
}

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

    driver.tap(100, 43 + 73 + 20);  // title of row 2
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_FALSE(row(1).isOpen());
    EXPECT_TRUE(row(2).isOpen());

    driver.tap(100, 86 + 20);  // title of row 2 again, now that row 1 is closed
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(row(2).isOpen());
    EXPECT_DOUBLE_EQ(row(2).getHeight(), 40);
    EXPECT_EQ(resizes, 3);
    EXPECT_TRUE(log.empty()) << "onClick belongs to the plain mode";
}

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

TEST_F(JOpenListTest, PlainTapsCallTheRowThenTheList) {
    makeList();
    list->setDatas(numbers(5));
    driver.tap(100, 2 * 43 + 5);
    EXPECT_EQ(log, (std::vector<std::string>{"row 2", "handler 2"}));
    log.clear();
    driver.drag(100, 2 * 43 + 5, 2 * 43 + 35, 4);  // 30 px: a drag, not a tap
    EXPECT_TRUE(log.empty());
}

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

    list->setVisibeRect(120, 0);
    EXPECT_DOUBLE_EQ(list->viewRect().width, 120);
    EXPECT_DOUBLE_EQ(list->viewRect().height, 159);
}

TEST_F(JOpenListTest, RemovingARowRenumbersTheRest) {
    makeList();
    list->setDatas(numbers(5));
    auto third = list->items()[2];
    list->removeItem(third);
    EXPECT_EQ(indexes(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->numSpareRows(), 1u);
    EXPECT_FALSE(third->hasData());
    EXPECT_EQ(third->parent(), nullptr);
    EXPECT_EQ(third->drawer(), nullptr);
    list->removeItem(third);  // not in use any more: nothing
    EXPECT_EQ(list->numSpareRows(), 1u);

    list->removeItem(list->items()[0], true);
    EXPECT_EQ(list->numSpareRows(), 1u) << "a released row is not kept for reuse";
}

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
    EXPECT_FALSE(row(1).isInView());
    EXPECT_TRUE(row(2).isInView());
    EXPECT_TRUE(row(8).isInView());
    EXPECT_FALSE(row(9).isInView());
    EXPECT_EQ(list->viewRect(), (rt::Rectangle{0, 100, 200, 300}));
}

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
    driver.frame();
    EXPECT_FALSE(list->scrolling());
    driver.down(100, 100);
    EXPECT_FALSE(list->scrolled());
    driver.up();
}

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

TEST_F(JOpenListTest, SpareRowsAreReusedBeforeNewOnesAreMade) {
    makeList();
    int made = 0;
    list->setDefaultCreateItemFunction([&made] {
        ++made;
        return JOpenListItem::create<SizedRow>();
    });
    list->setDatas(numbers(10));
    list->setDatas(numbers(4));
    list->setDatas(numbers(10));
    EXPECT_EQ(made, 10);
    EXPECT_EQ(list->numSpareRows(), 0u);
}

TEST_F(JOpenListTest, DisposeReleasesRowsInUseAndSpareRows) {
    makeList();
    list->setDatas(numbers(10));
    std::vector<std::shared_ptr<JOpenListItem>> rows = list->items();
    list->setDatas(numbers(6));
    list->dispose();
    for (const auto& r : rows) EXPECT_TRUE(r->isDisposed());
    EXPECT_TRUE(list->items().empty());
    EXPECT_EQ(list->numSpareRows(), 0u);
}

}  // namespace
