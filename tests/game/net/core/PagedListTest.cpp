/*
 * Feeds frames one by one to a paged list and checks what each add hands back: nothing while pages
 * are still being held, the joined items once a closing page or a whole list arrives. With the
 * default codes, 2 holds a page, 3 closes the list and 0 stands alone. A constructor taking two
 * codes replaces 2 and 3.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/net/core/PagedList.h"

namespace {

using List = std::optional<std::vector<int>>;

struct Step {
    uint16_t result;
    std::vector<int> items;
    // No value means nothing was delivered; a present but empty vector is a delivered list of no
    // items, as the last step of whole_drops_a_held_list expects.
    List delivered;
};

struct PagedCase {
    const char* name;
    std::vector<Step> steps;
};

class PagedListSteps : public ::testing::TestWithParam<PagedCase> {};

TEST_P(PagedListSteps, DeliversEachListOnceWhenItIsComplete) {
    game::PagedList<int> list;
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const auto& step = GetParam().steps[i];
        EXPECT_EQ(list.add(step.result, step.items), step.delivered) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PagedListSteps,
    ::testing::Values(
        PagedCase{"pages_then_last", {{2, {1}, {}}, {2, {2, 3}, {}}, {3, {4}, std::vector<int>{1, 2, 3, 4}}}},
        PagedCase{"whole", {{0, {5, 6}, std::vector<int>{5, 6}}}},
        PagedCase{"last_alone", {{3, {7}, std::vector<int>{7}}}},
        PagedCase{"whole_drops_a_held_list",
                  {{2, {1}, {}}, {0, {9}, std::vector<int>{9}}, {3, {}, std::vector<int>{}}}},
        PagedCase{"next_list_starts_fresh",
                  {{2, {1}, {}}, {3, {2}, std::vector<int>{1, 2}}, {3, {3}, std::vector<int>{3}}}},
        PagedCase{"other_results_change_nothing",
                  {{2, {1}, {}}, {7, {8}, {}}, {3, {2}, std::vector<int>{1, 2}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PagedList, MessagesMayNameTheirOwnPageCodes) {
    game::PagedList<int> stream(14, 15);
    EXPECT_TRUE(stream.marks(14));
    EXPECT_FALSE(stream.marks(2));
    EXPECT_EQ(stream.add(14, {1}), List());
    EXPECT_TRUE(stream.holding());
    EXPECT_EQ(stream.add(2, {5}), List());  // not a marker of this message
    // Had the 5 been held, this would deliver 1, 5, 2.
    EXPECT_EQ(stream.add(15, {2}), (List{{1, 2}}));
    EXPECT_FALSE(stream.holding());
}

TEST(PagedList, ClearForgetsTheHeldPages) {
    game::PagedList<int> list;
    list.add(2, {1, 2});
    // Without this the closing page would deliver 1, 2, 3.
    list.clear();
    EXPECT_EQ(list.add(3, {3}), (List{{3}}));
}

}  // namespace
