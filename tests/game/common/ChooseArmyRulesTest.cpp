// The troop rows' arithmetic as tables: a row held within the cap less the
// others and within its own troops, "max" filling from the last entry, the
// cut-back to a lowered cap, and a typed count saturating at the slider's top.

#include "game/common/ChooseArmyRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ChooseArmyRules;
using Counts = std::vector<uint32_t>;

// The row's own old count plays no part: the limit is the cap less the sum of the other entries,
// then the row's troops, then the wanted count, whichever is smallest. With {50, 0, 40} and index
// 1 the others hold 90, so a wish for 40 against a cap of 100 keeps 10. Others at 120 must give 0,
// since an unsigned 100 - 120 would wrap to a huge room.
TEST(ChooseArmyRulesTest, ARowKeepsTheCapLessTheOthersAndNoMoreThanItsTroops) {
    struct Case {
        const char* name;
        Counts values;
        size_t index;
        uint32_t cap, owned, wanted, kept;
    };
    const Case cases[] = {
        {"room enough", {0, 0, 0}, 1, 100, 60, 40, 40},
        {"others at 90 leave 10", {50, 0, 40}, 1, 100, 60, 40, 10},
        {"others at the cap leave nothing", {60, 0, 40}, 1, 100, 60, 40, 0},
        {"others above the cap leave nothing", {80, 5, 40}, 1, 100, 60, 40, 0},
        {"its own old count is not an other", {0, 30, 0}, 1, 100, 60, 50, 50},
        {"at most its troops", {0, 0, 0}, 0, 1000, 120, 500, 120},
        {"a cap of 0", {0, 0}, 0, 0, 70, 10, 0},
        {"an index past the entries counts every entry", {30, 30}, 5, 100, 70, 50, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseArmyRules::clampRow(c.values, c.index, c.cap, c.owned, c.wanted), c.kept) << c.name;
}

// Both functions walk from the last entry to the first and spend the cap as they go. Troops of 70,
// 60 and 50 under a cap of 100 take 50, then 50 of the 60, then none.
TEST(ChooseArmyRulesTest, MaxFillsFromTheLastEntryAndTheCutBackKeepsTheLastEntries) {
    struct Case {
        const char* name;
        Counts before, owned;
        uint32_t cap;
        // Filling depends on the troops owned and overwrites the earlier choice, while cutting
        // back only lowers it: {1, 2, 3} under a cap of 100 fills to {5, 6, 7} but is cut to
        // itself.
        Counts max, cutBack;
    };
    const Case cases[] = {
        {"70, 60 and 50 troops, cap 100", {0, 0, 0}, {70, 60, 50}, 100, {0, 50, 50}, {0, 0, 0}},
        {"30, 50 and 80 chosen, cap lowered to 100",
         {30, 50, 80},
         {70, 60, 80},
         100,
         {0, 20, 80},
         {0, 20, 80}},
        {"every type exhausted below the cap", {1, 2, 3}, {5, 6, 7}, 100, {5, 6, 7}, {1, 2, 3}},
        {"a cap of 0 chooses nothing", {4, 5, 6}, {10, 10, 10}, 0, {0, 0, 0}, {0, 0, 0}},
        {"a type without troops is skipped", {0, 0, 0}, {40, 60, 0}, 80, {20, 60, 0}, {0, 0, 0}},
        {"no entries", {}, {}, 100, {}, {}},
    };
    for (const Case& c : cases) {
        // Each function changes its vector in place, so each gets its own copy of the starting
        // counts.
        Counts filled = c.before;
        ChooseArmyRules::fillMax(filled, c.owned, c.cap);
        EXPECT_EQ(filled, c.max) << c.name;
        Counts cut = c.before;
        ChooseArmyRules::cutBack(cut, c.cap);
        EXPECT_EQ(cut, c.cutBack) << c.name;
        EXPECT_LE(ChooseArmyRules::total(cut), c.cap) << c.name;
    }
}

// Characters that are no digits are skipped, so "1a2" reads as 12, and empty text is 0. 4294967296
// is 2^32, which a 32-bit sum would wrap to 0 instead of stopping at 120.
TEST(ChooseArmyRulesTest, ATypedCountSaturatesAtTheSlidersTopAndNeverOverflows) {
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 0},
        {"0", 0},
        {"35", 35},
        {"120", 120},
        {"500", 120},
        {"007", 7},
        {"1a2", 12},
        {"99999999999999999999999999", 120},
        {"4294967296", 120},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(ChooseArmyRules::typedCount(text, 120), count) << text;
    // This is 2^64 + 1: even a 64-bit sum would wrap, to 1, so the stop has to come while the
    // digits are being read.
    EXPECT_EQ(ChooseArmyRules::typedCount("18446744073709551617", UINT32_MAX), UINT32_MAX);
    EXPECT_EQ(ChooseArmyRules::typedCount("5", 0), 0u);
}

}  // namespace
