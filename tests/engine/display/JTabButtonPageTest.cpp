/*
 * Covers a tab button group and the widget that pairs such a group with pages. The group lays its
 * tabs out, keeps one selected index and fires "change" when that index moves; the widget shows
 * the page with the same index and fires its own "change". A page is built when it is first
 * selected, not when it is added. Helpers make tabs of one size, count page builds and record the
 * index seen at each event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTabButtonPage.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

using engine::JTabButton;
using engine::JTabButtonGroup;
using engine::JTabButtonPage;

namespace {

constexpr double TAB_W = 100, TAB_H = 40;

std::shared_ptr<JTabButton> tab() {
    return std::make_shared<JTabButton>(std::make_shared<rt::Quad>(TAB_W, TAB_H),
                                        std::make_shared<rt::Quad>(TAB_W, TAB_H));
}

std::vector<std::shared_ptr<JTabButton>> tabs(int count) {
    std::vector<std::shared_ptr<JTabButton>> out;
    for (int i = 0; i < count; ++i) out.push_back(tab());
    return out;
}

// A page that counts how often it is built.
class CountingPage : public rt::Sprite, public engine::ITabPage {
public:
    bool isInited() const override { return _inited; }
    void initView() override {
        // A repeated call must neither add a second quad nor count again.
        if (_inited) return;
        _inited = true;
        ++builds;
        // This size is what the widget's total width and height are later checked against.
        addChild(std::make_shared<rt::Quad>(300, 200));
    }
    // shared_from_this() needs an owning shared pointer, so these pages have to be created with
    // make_shared.
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    // The base is named explicitly; an unqualified call would find this override again and recurse
    // without end.
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    int builds = 0;

private:
    bool _inited = false;
};

// Passes only if the call throws E, or a type derived from it, with exactly this message. An
// exception of another type is not caught here and fails the whole test.
template <typename E>
void expectThrows(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// Counts "change" on a dispatcher and notes the selection each one saw.
struct ChangeLog {
    // The callback holds this log and the widget by address, so the log must not be copied or
    // moved, and both have to exist as long as events can arrive.
    template <typename W>
    explicit ChangeLog(W& widget)
        : listener(widget.addEventListener(
              "change", [this, &widget](rt::Event&) { seen.push_back(widget.selectedIndex()); })) {}
    rt::ScopedListener listener;
    std::vector<int> seen;
};

TEST(JTabButtonGroupTest, TheFirstTabIsSelectedWithoutAChange) {
    auto group = std::make_shared<JTabButtonGroup>();
    // Listening starts before the tabs are added, so an event from the automatic first selection
    // would be caught.
    ChangeLog log(*group);
    auto t = tabs(3);
    group->addButtons(t);
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_TRUE(t[0]->isSelected());
    EXPECT_FALSE(t[1]->isSelected());
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(group->selectedItem(), t[0]);
}

TEST(JTabButtonGroupTest, TabsAreLaidOutWithTheGapInTheirStyle) {
    struct Case {
        int gap;
        std::string style;
        std::vector<double> positions;
        double w, h;
    };
    // Each tab starts one tab size plus the gap after the previous one, and a negative gap
    // overlaps them: 100 - 6 = 94, then 188, and the last tab ends at 288. In the vertical case
    // the step is 40 + 2 = 42 and the end is 84 + 40 = 124.
    const Case cases[] = {
        {-6, "horizontal", {0, 94, 188}, 288, TAB_H},
        {5, "horizontal", {0, 105, 210}, 310, TAB_H},
        {2, "vertical", {0, 42, 84}, TAB_W, 124},
    };
    for (const auto& c : cases) {
        JTabButtonGroup group(c.gap, c.style);
        auto t = tabs(3);
        for (const auto& b : t) group.addButton(b);
        for (size_t i = 0; i < t.size(); ++i)
            EXPECT_DOUBLE_EQ(c.style == "horizontal" ? t[i]->x() : t[i]->y(), c.positions[i]) << c.style << i;
        EXPECT_DOUBLE_EQ(group.widthNumber(), c.w) << c.style;
        EXPECT_DOUBLE_EQ(group.heightNumber(), c.h) << c.style;
        EXPECT_EQ(group.getChildAt(2), t[2]);
    }
}

TEST(JTabButtonGroupTest, MisuseIsRefused) {
    JTabButtonGroup group;
    auto t = tabs(3);
    group.addButtons(t);
    expectThrows<std::invalid_argument>([&] { group.addButton(nullptr); },
                                        "TabButton passed to TabButtonGroup addItem() must not be null.");
    expectThrows<std::logic_error>([&] { group.addButton(t[1]); },
                                   "Cannot add an item to a TabButtonGroup more than once.");
    expectThrows<std::out_of_range>([&] { group.setSelectedIndex(3); },
                                    "Index 3 is out of range 3 for ToggleGroup.");
    // -1 stands for no selection and is accepted, so -2 is the first refused index below the
    // range.
    expectThrows<std::out_of_range>([&] { group.setSelectedIndex(-2); },
                                    "Index -2 is out of range 3 for ToggleGroup.");
    auto stranger = tab();
    expectThrows<std::invalid_argument>(
        [&] { group.setButtonIndex(stranger.get(), 0); },
        "Attempting to set index of an button that has not been added to this.");
    // The refused calls must leave both the list and the selection as they were.
    EXPECT_EQ(group.buttons().size(), 3u);
    EXPECT_EQ(group.selectedIndex(), 0);
}

TEST(JTabButtonGroupTest, SelectionByIndexAndByItem) {
    JTabButtonGroup group;
    ChangeLog log(group);
    auto t = tabs(3);
    group.addButtons(t);
    group.setSelectedIndex(2);
    // Selecting the index already held fires nothing, which is why the log has a single 2.
    group.setSelectedIndex(2);
    group.setSelectedIndex(-1);  // accepted even while a selection is required
    EXPECT_EQ(log.seen, (std::vector<int>{2, -1}));
    EXPECT_FALSE(t[2]->isSelected());

    // The chat panel hides and restores its highlight without any notice.
    log.seen.clear();
    // Unlike setSelectedIndex(), this changes the tab's selected look without firing an event.
    group.setSelectedItem(t[1].get());
    group.setSelectedItem(nullptr);
    EXPECT_FALSE(t[1]->isSelected());
    group.setSelectedItem(t[1].get());
    EXPECT_TRUE(t[1]->isSelected());
    EXPECT_TRUE(log.seen.empty());
}

TEST(JTabButtonGroupTest, MovingATabKeepsTheSameTabSelected) {
    struct Case {
        int selected, from, to, selectedAfter;
    };
    // The index follows the selected tab, not the position. In the first case the tabs 0 1 2 3
    // become 1 2 0 3, so tab 2 is found at 1; in the second they become 3 0 1 2, so tab 1 is found
    // at 2.
    const Case cases[] = {
        {2, 0, 2, 1},  // from before the selected tab to its place
        {1, 3, 0, 2},  // from after it to a place before
        {1, 1, 3, 3},  // the selected tab itself
        {1, 2, 3, 1},  // behind it: no change
    };
    for (const auto& c : cases) {
        JTabButtonGroup group;
        auto t = tabs(4);
        group.addButtons(t);
        group.setSelectedIndex(c.selected);
        auto selected = t[static_cast<size_t>(c.selected)];
        group.setButtonIndex(t[static_cast<size_t>(c.from)].get(), c.to);
        EXPECT_EQ(group.selectedIndex(), c.selectedAfter) << c.from << "->" << c.to;
        EXPECT_EQ(group.selectedItem(), selected) << c.from << "->" << c.to;
        EXPECT_EQ(group.getButtonIndex(t[static_cast<size_t>(c.from)].get()), c.to);
    }
}

TEST(JTabButtonGroupTest, RemovingTabsMovesOrClearsTheSelection) {
    JTabButtonGroup group;
    ChangeLog log(group);
    auto t = tabs(3);
    group.addButtons(t);
    group.setSelectedIndex(2);
    // The selected tab was the last one, so the selection falls back to the new last index, 1. The
    // tab is disposed by default.
    group.removeButton(t[2].get());
    EXPECT_TRUE(t[2]->isDisposed());
    EXPECT_EQ(group.selectedIndex(), 1);
    // The same tab stays selected, but it slides from 1 to 0, and that index change is reported
    // too.
    group.removeButton(t[0].get(), false);
    EXPECT_FALSE(t[0]->isDisposed());
    EXPECT_EQ(t[0]->parent(), nullptr);
    EXPECT_EQ(group.selectedIndex(), 0);
    EXPECT_TRUE(t[1]->isSelected());
    group.removeAllButtons();
    EXPECT_EQ(log.seen, (std::vector<int>{2, 1, 0, -1}));
    EXPECT_TRUE(t[1]->isDisposed());

    group.setIsSelectionRequired(false);
    auto more = tabs(2);
    group.addButtons(more);
    EXPECT_EQ(group.selectedIndex(), -1);
    // Turning the requirement on with nothing selected picks the first tab at once.
    group.setIsSelectionRequired(true);
    EXPECT_EQ(group.selectedIndex(), 0);
}

class JTabButtonPageTest : public ::testing::Test {
protected:
    // The tabs and pages are made but not added, so that a test can attach its listener before or
    // after the additions.
    void SetUp() override {
        widget = std::make_shared<JTabButtonPage>(0.5);
        driver.stage()->addChild(widget);
        for (int i = 0; i < 3; ++i) pages.push_back(std::make_shared<CountingPage>());
        t = tabs(3);
    }
    void addAll() { widget->addButtonsAndPages(t, {pages[0], pages[1], pages[2]}); }
    // Aims at the middle of a tab, which holds only for a horizontal row at the stage origin
    // without a gap: index 1 gives (150, 20).
    void tapTab(int index) { driver.tap(index * TAB_W + TAB_W / 2, TAB_H / 2); }

    testsupport::TouchDriver driver;
    std::shared_ptr<JTabButtonPage> widget;
    std::vector<std::shared_ptr<CountingPage>> pages;
    std::vector<std::shared_ptr<JTabButton>> t;
};

TEST_F(JTabButtonPageTest, EveryAdditionShowsTheSelectedPageAndReportsIt) {
    ChangeLog log(*widget);
    addAll();
    // The index stays 0 throughout, yet the widget reports each of the three additions. The group
    // alone stays silent here.
    EXPECT_EQ(log.seen, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(widget->selectedPage(), pages[0]);
    EXPECT_EQ(pages[0]->parent(), widget->pagePart().get());
    EXPECT_EQ(pages[1]->builds + pages[2]->builds, 0);  // pages never selected are never built
    EXPECT_DOUBLE_EQ(t[1]->x(), TAB_W);                 // a gap of 0.5 is cut to 0
    EXPECT_DOUBLE_EQ(widget->pagePart()->y(), TAB_H);
    EXPECT_DOUBLE_EQ(widget->widthNumber(), 300);
    EXPECT_DOUBLE_EQ(widget->heightNumber(), TAB_H + 200);
    // The page part lies beneath the tabs until the two are swapped.
    EXPECT_EQ(widget->getChildAt(0), widget->pagePart());
}

TEST_F(JTabButtonPageTest, TapsSwitchPagesAndBuildEachPageOnce) {
    addAll();
    // Attached after the additions, so their events are not in the log.
    ChangeLog log(*widget);
    tapTab(1);
    tapTab(0);
    tapTab(1);
    tapTab(1);  // the selected tab: nothing
    EXPECT_EQ(log.seen, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(pages[1]->builds, 1);
    // The page left behind is taken off display but kept, so it can return without being built
    // again.
    EXPECT_EQ(pages[0]->parent(), nullptr);
    EXPECT_EQ(pages[1]->parent(), widget->pagePart().get());
    EXPECT_EQ(widget->pagePart()->numChildren(), 1);
    EXPECT_EQ(pages[2]->builds, 0);
}

TEST_F(JTabButtonPageTest, SelectingByIndexSwitchesOnceAndRefusesWhatTheGroupRefuses) {
    addAll();
    ChangeLog log(*widget);
    widget->setSelectedIndex(2);
    widget->setSelectedIndex(2);
    EXPECT_EQ(log.seen, std::vector<int>{2});
    EXPECT_EQ(widget->selectedPage(), pages[2]);
    EXPECT_THROW(widget->setSelectedIndex(3), std::out_of_range);
}

TEST_F(JTabButtonPageTest, MismatchedListsAddNothing) {
    expectThrows<std::logic_error>(
        [&] {
            widget->addButtonsAndPages(t, {pages[0], pages[1]});
        },
        "Buttons length is not equie pages length.");
    // The lengths are compared before anything is added, so not even the pairs that match get in.
    EXPECT_TRUE(widget->pages().empty());
    EXPECT_TRUE(widget->buttonGourp()->buttons().empty());
}

TEST_F(JTabButtonPageTest, PagesMoveBesideTheTabsAndTheOrderCanSwap) {
    auto column = std::make_shared<JTabButtonPage>(-2, "vertical");
    column->addButtonAndPage(t[0], pages[0]);
    // Moving the tabs does not carry the pages along: the page part stands at 100 + 5, not 115,
    // and the total width of 405 leaves the 10 out as well.
    column->moveButtonTo(10, 20);
    column->movePageTo(5, 7);
    EXPECT_DOUBLE_EQ(column->pagePart()->x(), TAB_W + 5);
    EXPECT_DOUBLE_EQ(column->pagePart()->y(), 7);
    EXPECT_DOUBLE_EQ(column->widthNumber(), TAB_W + 5 + 300);
    EXPECT_DOUBLE_EQ(column->buttonGourp()->x(), 10);
    column->swapBtnsAndPage();
    EXPECT_EQ(column->getChildAt(0), column->buttonGourp());
    column->dispose();
}

TEST_F(JTabButtonPageTest, RemovingAndDisposingTellTheLastSelection) {
    addAll();
    // The tab is known but the page is not, so neither is removed and the next call still finds
    // both.
    widget->removeButtonAndPage(t[2].get(), std::make_shared<CountingPage>());  // not a page here
    EXPECT_EQ(widget->pages().size(), 3u);
    widget->removeButtonAndPage(t[2].get(), pages[2]);
    EXPECT_TRUE(pages[2]->isDisposed());
    EXPECT_TRUE(t[2]->isDisposed());

    ChangeLog log(*widget);
    // Fetched before disposal, so that the group's own state can be checked afterwards.
    auto group = widget->buttonGourp();
    widget->dispose();
    // Emptying the group ends in one final event with no selection, heard by listeners attached
    // before the disposal.
    EXPECT_EQ(log.seen, std::vector<int>{-1});
    EXPECT_TRUE(pages[0]->isDisposed());
    EXPECT_TRUE(t[0]->isDisposed());
    EXPECT_TRUE(group->isDisposed());
}

}  // namespace
