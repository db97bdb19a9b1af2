/*
 * Checks the running sums of ListEntryTops against a plain walk over the same heights, after a
 * bulk assign and after single changes. A negative height stands for an entry not measured, which
 * adds neither to the sum nor to the count.
 */
#include "engine/display/ListEntryTops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The sums of the first `count` heights as a walk over them gives them.
engine::ListEntryTops::Sums walked(const std::vector<int>& heights, size_t count) {
    engine::ListEntryTops::Sums sums;
    for (size_t i = 0; i < count && i < heights.size(); ++i) {
        if (heights[i] < 0) continue;
        sums.measured += heights[i];
        sums.count += 1;
    }
    return sums;
}

void expectSumsOf(const engine::ListEntryTops& tops, const std::vector<int>& heights) {
    ASSERT_EQ(tops.size(), heights.size());
    // Goes one past the size: a count beyond the end has to give the sums of all entries.
    for (size_t count = 0; count <= heights.size() + 1; ++count) {
        engine::ListEntryTops::Sums want = walked(heights, count), got = tops.before(count);
        ASSERT_EQ(got.measured, want.measured) << "first " << count << " of " << heights.size();
        ASSERT_EQ(got.count, want.count) << "first " << count << " of " << heights.size();
    }
}

TEST(ListEntryTopsTest, SumsFollowEveryHeightMeasuredOrForgottenAtAnyLength) {
    uint32_t seed = 7;
    // The shift drops the low bits, which repeat quickly in such a generator and would spoil the %
    // 4 below; the fixed seed makes each run the same.
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (size_t length : {0, 1, 2, 7, 8, 9, 64, 333}) {
        std::vector<int> heights(length, -1);
        // Some measured from the start, the rest not.
        for (size_t i = 0; i < length; i += 3) heights[i] = int(next() % 90);
        engine::ListEntryTops tops;
        tops.assign(heights);
        expectSumsOf(tops, heights);
        for (int step = 0; step < 200 && length > 0; ++step) {
            size_t index = next() % length;
            // Measured anew, forgotten, or measured the same.
            int after = next() % 4 == 0 ? -1 : int(next() % 90);
            if (step % 10 == 0) after = heights[index];
            // Takes the old height too, so it has to be called before the list is overwritten.
            tops.change(index, heights[index], after);
            heights[index] = after;
        }
        expectSumsOf(tops, heights);
    }
}

TEST(ListEntryTopsTest, AChangeOutsideTheEntriesIsIgnored) {
    engine::ListEntryTops tops;
    tops.assign({10, -1, 30});
    // Index 3 is the first past the end; the sums stay at 40 over 2 entries.
    tops.change(3, -1, 50);
    tops.change(1000, 20, -1);
    expectSumsOf(tops, {10, -1, 30});
}

}  // namespace
