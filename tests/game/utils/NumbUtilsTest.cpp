/*
 * Checks how numbers are written for the player: short forms with a unit, thousands separators,
 * and estimates that depend on a level. The units and estimate words come from the language
 * fixture. Level 3 also draws from the shared random source, so its test sets the draw and
 * TearDown resets the source. The last test compares numbers held as text and needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/utils/LanguageFixture.h"
#include "game/utils/NumbUtils.h"
#include "game/utils/equal.h"
#include "runtime/app/Random.h"

namespace {

using game::NumbUtils;

class NumbUtilsTest : public utilstest::LanguageFixture {
protected:
    void TearDown() override {
        rt::Random::resetForTests();
        LanguageFixture::TearDown();
    }
};

TEST_F(NumbUtilsTest, ShortFormWithOneExactDecimal) {
    // The unit is chosen before rounding: 999950 is below a million, so it stays in K and rounds
    // to 1000.0K. Halves go up, as 1050 gives 1.05 and then 1.1K.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},           {1000, "1.0K"},       {1049, "1.0K"},
        {1050, "1.1K"},    {999949, "999.9K"},     {999950, "1000.0K"},  {1000000, "1.0M"},
        {1234567, "1.2M"}, {999999999, "1000.0M"}, {1000000000, "1.0B"}, {4294967295u, "4.3B"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumbUtils::numbToString(value), expected) << value;
}

TEST_F(NumbUtilsTest, ThousandsSeparators) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"7", "7"},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"18446744073709551615", "18,446,744,073,709,551,615"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NumbUtils::numbToThousand(value), expected) << value;
}

TEST_F(NumbUtilsTest, EstimatesAtEachLevel) {
    struct Case {
        uint32_t value;
        int level;
        const char* expected;
    };
    // Level 1 changes its word at 10000 and 100000. Level 2 shows 80 and 120 percent cut down to
    // tens: 1234 gives 987.2 and 1480.8, so 980~1480. For the largest value the upper bound no
    // longer fits 32 bits.
    const Case cases[] = {
        {9999, 1, "few"},     {10000, 1, "some"},          {99999, 1, "some"},
        {100000, 1, "many"},  {1234, 2, "about 980~1480"}, {101, 2, "about 80~120"},
        {100, 2, "under 10"}, {0, 2, "under 10"},          {4294967295u, 2, "about 3435973830~5153960750"},
        {1234, 4, "1234"},    {1234, 0, "1234"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumbUtils::getNumbWords(c.value, c.level), c.expected) << c.value;
}

TEST_F(NumbUtilsTest, LevelThreeDrawsOneTenNearTheValue) {
    struct Case {
        uint32_t value;
        double draw;
        const char* expected;
    };
    // The results for 1234 fit a choice among the twelve tens from 1170 to 1280: draw 0.0 takes
    // the first, 0.999999 the last, and 0.5 the one six steps up, 1230.
    const Case cases[] = {
        {1234, 0.0, "1170"}, {1234, 0.999999, "1280"}, {1234, 0.5, "1230"},
        {11, 0.5, "10"},     {10, 0.5, "10"},          {0, 0.5, "10"},
    };
    for (const Case& c : cases) {
        rt::Random::useSequence({c.draw});
        EXPECT_EQ(NumbUtils::getNumbWords(c.value, 3), c.expected) << c.value << " " << c.draw;
    }
}

TEST(EqualTest, ComparesDecimalTextsByLengthThenDigits) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Length decides first, so 100 is above 99 although its first digit is smaller. The
    // twenty-digit pair differs in the last digit only, which a double could not hold.
    const Case cases[] = {
        {"100", "99", 1},   {"99", "100", -1}, {"0", "0", 0},
        {"123", "124", -1}, {"124", "123", 1}, {"18446744073709551615", "18446744073709551614", 1},
        {"", "", 0},        {"", "1", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(game::equal(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

}  // namespace
