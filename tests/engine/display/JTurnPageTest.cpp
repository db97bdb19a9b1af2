/*
 * Runs a pager that joins a horizontally paged list with an indicator of one dot per page. The
 * first validation creates the list; data and a page asked for earlier are held until then.
 * Swipes, taps on the indicator and gotoPage() all lead to the same page index, which list,
 * indicator and pager must agree on. Most tests share a fixture with the pager on a stage, and the
 * rest build their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "engine/display/JTurnPage.h"
#include "engine/display/JTurnPageRender.h"
#include "runtime/controls/ListItemRenderer.h"
#include "runtime/display/Quad.h"
#include "support/DisplayTestSupport.h"
#include "support/TouchDriver.h"

using engine::JTurnPage;

namespace {

constexpr int PAGE_W = 300, PAGE_H = 200;

// A page that fills the page area, as the level pages do.
class FullPage : public rt::ListItemRenderer {
public:
    FullPage() { addChild(std::make_shared<rt::Quad>(PAGE_W, PAGE_H)); }
};

JTurnPage::Data levels(int count) {
    auto data = std::make_shared<std::vector<std::any>>();
    // The items count from 1 while pages count from 0, so page 0 shows the item 1.
    for (int i = 1; i <= count; ++i) data->push_back(i);
    return data;
}

class JTurnPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        pages = std::make_shared<JTurnPage>(PAGE_W, PAGE_H);
        // Set before the first validation, because the list that uses it is created there.
        pages->tileListItemRendererFactory = [] { return std::make_shared<FullPage>(); };
        changes = pages->addEventListener("change", [this](rt::Event&) { ++changeCount; });
        driver.stage()->addChild(pages);
    }
    // Swipes across the middle of the page area, from right to left for the next page.
    void swipe(double fromX, double toX) {
        driver.down(fromX, PAGE_H / 2);
        driver.moveTo(toX, PAGE_H / 2, 4);
        driver.up();
        // The page goes on moving after the release; these frames let it settle before anything is
        // checked.
        driver.frames(90);
    }

    testsupport::TouchDriver driver;
    std::shared_ptr<JTurnPage> pages;
    rt::ScopedListener changes;
    int changeCount = 0;
};

TEST_F(JTurnPageTest, DataAndPageGivenBeforeTheFirstValidationOpenOnThatPage) {
    auto data = levels(10);
    pages->setData(data);
    pages->gotoPage(3);
    // Nothing exists to scroll yet, so the request for page 3 has to be remembered.
    EXPECT_EQ(pages->list(), nullptr);
    pages->validate();
    ASSERT_NE(pages->list(), nullptr);
    EXPECT_EQ(pages->list()->dataProvider().size(), 10u);
    EXPECT_EQ(pages->list()->horizontalPageIndex(), 3);
    // Page 3 starts at 3 * 300 = 900.
    EXPECT_DOUBLE_EQ(pages->list()->horizontalScrollPosition(), 3 * PAGE_W);
    EXPECT_EQ(pages->selectedIndex(), 3);
    EXPECT_DOUBLE_EQ(pages->list()->y(), 0);
    EXPECT_DOUBLE_EQ(pages->list()->actualWidth(), PAGE_W);
    EXPECT_DOUBLE_EQ(pages->pageIndicator()->y(), pages->list()->y() + pages->list()->actualHeight());
}

// A dot for every page from the start, before any page has been turned: data given before the
// first validation or after it, a pager opened at its first page (no scroll tells the pages) or
// at another, and data replaced by a shorter list.
TEST_F(JTurnPageTest, TheIndicatorHasADotForEveryPageBeforeAnyScroll) {
    struct Case {
        const char* name;
        bool dataFirst;  // the data comes before the first validation
        int page;        // opened at; -1: not asked
        int count;
    };
    const Case cases[] = {
        {"data, then validated", true, -1, 10},
        {"validated, then data", false, -1, 10},
        {"opened at its first page", true, 0, 10},
        {"opened at a later page", false, 3, 10},
        {"a single page", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pager = std::make_shared<JTurnPage>(PAGE_W, PAGE_H);
        pager->tileListItemRendererFactory = [] { return std::make_shared<FullPage>(); };
        if (c.dataFirst) pager->setData(levels(c.count));
        pager->validate();
        if (!c.dataFirst) pager->setData(levels(c.count));
        if (c.page >= 0) pager->gotoPage(c.page);
        EXPECT_EQ(pager->pageIndicator()->pageCount(), c.count);
        // A pager that was not asked for a page has -1 here, which max() turns into the first
        // page, 0.
        EXPECT_EQ(pager->pageIndicator()->selectedIndex(), std::max(0, c.page));
        pager->dispose();
    }
    // New data of fewer pages takes the dots it no longer has away.
    pages->setData(levels(6));
    pages->validate();
    pages->setData(levels(2));
    // Read without another validate(), so the dots must already match the new data.
    EXPECT_EQ(pages->pageIndicator()->pageCount(), 2);
}

TEST_F(JTurnPageTest, TheIndicatorFollowsTheListOnceItScrolls) {
    pages->validate();
    pages->setData(levels(5));
    EXPECT_DOUBLE_EQ(pages->pageIndicator()->gap(), 4);
    EXPECT_DOUBLE_EQ(pages->pageIndicator()->paddingLeft(), 6);
    pages->gotoPage(2);
    EXPECT_EQ(pages->pageIndicator()->pageCount(), 5);
    EXPECT_EQ(pages->pageIndicator()->selectedIndex(), 2);
    EXPECT_EQ(pages->selectedIndex(), 2);
    // List and indicator both move to page 2, yet one turn may be reported only once.
    EXPECT_EQ(changeCount, 1);
}

TEST_F(JTurnPageTest, SwipesTurnPagesUnlessScrollingIsStopped) {
    pages->setData(levels(4));
    pages->validate();
    swipe(250, 60);
    EXPECT_EQ(pages->list()->horizontalPageIndex(), 1);
    EXPECT_EQ(pages->selectedIndex(), 1);
    // The pager's index is the page in view; the list's own selection is set by a tap, and a swipe
    // must not count as one.
    EXPECT_EQ(pages->list()->selectedIndex(), -1);

    pages->stopListScroll();
    swipe(250, 60);
    EXPECT_EQ(pages->list()->horizontalPageIndex(), 1);
    pages->startListScroll();
    // The swipe made while stopped is not caught up later: one more swipe leads to page 2, not 3.
    swipe(250, 60);
    EXPECT_EQ(pages->list()->horizontalPageIndex(), 2);
    EXPECT_EQ(pages->pageIndicator()->selectedIndex(), 2);
}

TEST_F(JTurnPageTest, ATapOnAPageSelectsThePageInView) {
    pages->setData(levels(4));
    pages->gotoPage(2);
    pages->validate();
    driver.tap(150, 100);
    EXPECT_EQ(pages->list()->selectedIndex(), 2);
}

TEST_F(JTurnPageTest, ATapOnTheIndicatorTurnsThePage) {
    pages->setData(levels(3));
    pages->validate();
    pages->gotoPage(1);
    // gotoPage(1) has already been counted, so the counter starts afresh for the tap.
    changeCount = 0;
    testsupport::renderToRecording(*driver.stage());  // a frame draws the dots anew
    ASSERT_EQ(pages->pageIndicator()->symbols().size(), 3u);
    auto bounds = pages->pageIndicator()->getBounds(driver.stage().get());
    // Two pixels inside the right edge lies beyond the current dot, so the tap leads one page on,
    // from 1 to 2.
    driver.tap(bounds.right() - 2, bounds.y + bounds.height / 2);
    driver.frames(60);
    EXPECT_EQ(pages->selectedIndex(), 2);
    EXPECT_EQ(pages->list()->horizontalPageIndex(), 2);
    EXPECT_GE(changeCount, 1);
}

TEST(JTurnPageDefaults, WithoutARendererEveryPageIsAnEmptyRender) {
    auto pages = std::make_shared<JTurnPage>(PAGE_W, PAGE_H);
    pages->setData(levels(3));
    pages->validate();
    auto* render = dynamic_cast<engine::JTurnPageRender*>(pages->list()->itemRendererAt(0));
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(std::any_cast<int>(render->data()), 1);
    EXPECT_EQ(render->owner(), pages->list().get());
    EXPECT_EQ(render->numChildren(), 0);
    // Disposing a renderer must let go of both its list and its item.
    render->dispose();
    EXPECT_EQ(render->owner(), nullptr);
    EXPECT_FALSE(render->data().has_value());
}

TEST(JTurnPageDefaults, DisposeEmptiesTheDataAndReleasesItsParts) {
    auto data = levels(3);
    auto pages = std::make_shared<JTurnPage>(PAGE_W, PAGE_H);
    pages->setData(data);
    pages->validate();
    // Both parts are fetched first, since the pager gives up its list on disposal.
    auto list = pages->list();
    auto indicator = pages->pageIndicator();
    pages->dispose();
    // The pager holds the caller's own vector and clears it, so data passed to one pager cannot be
    // reused after that pager is disposed.
    EXPECT_TRUE(data->empty());
    EXPECT_TRUE(list->isDisposed());
    EXPECT_TRUE(indicator->isDisposed());
    EXPECT_EQ(pages->list(), nullptr);
    EXPECT_FALSE(pages->layoutFactory);
    pages->gotoPage(1);  // nothing left to turn
    pages->stopListScroll();
}

}  // namespace
