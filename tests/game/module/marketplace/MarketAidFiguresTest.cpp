// The figures of the resource sending window: tax, net load against the
// limit, and the trim that brings an overloaded march back to the limit.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/module/marketplace/logic/MarketAidFigures.h"

namespace {

using game::MarketAidFigures;
using Values = std::array<uint32_t, MarketAidFigures::ROWS>;

// Builds the figures from a tax rate and a limit, moves sliders through set and compares the
// values, tax and net load that result. Net is the load less its tax, and a move that takes net
// above the limit trims the sliders at once. The figures hold their own state, so these tests need
// no fixture; only the last one reads the rate and limit from the city.
TEST(MarketAidFiguresTest, SlidersAreTrimmedToTheLimit) {
    struct Case {
        const char* name;
        // 1000 is 10 % and 10000 is the whole load.
        int64_t rate;  // hundredths of a per cent
        uint32_t limit;
        std::vector<std::pair<size_t, uint32_t>> moves;
        Values values;
        uint64_t tax, net;
        bool canSend;
    };
    // At 10 %, a slider pulled to 5000 comes back to 1111: the tax of 111.1 is held as 111, which
    // leaves exactly 1000 net. With five sliders, 1+2+3+4+5 is 15 against a limit of 13, so the
    // sliders at 4 and 5 lose one each.
    const std::vector<Case> cases = {
        {"nothing loaded", 1000, 1000, {{0, 0}}, {0, 0, 0, 0, 0}, 0, 0, false},
        {"within the limit", 1000, 1000, {{1, 500}}, {0, 500, 0, 0, 0}, 50, 450, true},
        {"one slider pulled past the limit", 1000, 1000, {{0, 5000}}, {1111, 0, 0, 0, 0}, 111, 1000, true},
        {"rate 0, two sliders 1000 over",
         0,
         1000,
         {{0, 1000}, {1, 1000}},
         {500, 500, 0, 0, 0},
         0,
         1000,
         true},
        // Each of three shares of 1 rounds to 0: the excess leaves the largest slider.
        {"three sliders one over",
         0,
         1000,
         {{0, 300}, {1, 300}, {2, 401}},
         {300, 300, 400, 0, 0},
         0,
         1000,
         true},
        {"two over among five, the two largest give one each",
         0,
         13,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}},
         {1, 2, 3, 3, 4},
         0,
         13,
         true},
        {"a limit of 0 takes everything back", 1000, 0, {{4, 50}}, {0, 0, 0, 0, 0}, 0, 0, false},
        {"the whole load as tax", 10000, 1000, {{0, 5000}}, {5000, 0, 0, 0, 0}, 5000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketAidFigures figures(c.rate, c.limit);
        // Trimming happens inside each call, so a later move starts from values already cut back.
        for (const auto& [row, value] : c.moves) figures.set(row, value);
        EXPECT_EQ(figures.values(), c.values);
        EXPECT_EQ(figures.tax(), c.tax);
        EXPECT_EQ(figures.net(), c.net);
        EXPECT_EQ(figures.canSend(), c.canSend);
    }
}

TEST(MarketAidFiguresTest, OnlyTheTrimmedRowsAreReportedMoved) {
    MarketAidFigures figures(0, 1000);
    EXPECT_TRUE(figures.set(0, 600).empty());
    // 600 and 600 make 1200, 200 over the limit, and equal sliders lose 100 each. Row 0 is
    // reported although the caller moved row 1, so a view knows to redraw both. The first call
    // reports nothing because 600 fits.
    EXPECT_EQ(figures.set(1, 600), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(figures.values(), (Values{500, 500, 0, 0, 0}));
}

TEST(MarketAidFiguresTest, TheRateIsHeldToAWholeLoadAndReadsAsShown) {
    struct Case {
        int64_t given;
        int64_t held;
        const char* text;
    };
    // Rates outside 0 to 10000 are clamped to the nearer end. The text drops trailing zeros: 950
    // reads 9.5, while 1005 keeps both decimals as 10.05.
    for (const Case& c : std::vector<Case>{{-250, 0, "0"},
                                           {1000, 1000, "10"},
                                           {950, 950, "9.5"},
                                           {1005, 1005, "10.05"},
                                           {12000, 10000, "100"}}) {
        SCOPED_TRACE(c.given);
        MarketAidFigures figures(c.given, 100);
        EXPECT_EQ(figures.rateHundredths(), c.held);
        EXPECT_EQ(figures.rateText(), c.text);
    }
    // The tax of a fractional rate is exact: 7 % of 1000 is 70, 9.5 % of 1000 is 95.
    MarketAidFigures seven(700, 100000);
    // The limit of 100000 is far above the load, so no trim can disturb the tax being checked.
    seven.set(0, 1000);
    EXPECT_EQ(seven.tax(), 70u);
    MarketAidFigures nineAndAHalf(950, 100000);
    nineAndAHalf.set(0, 1000);
    EXPECT_EQ(nineAndAHalf.tax(), 95u);
}

TEST(MarketAidFiguresTest, ThePercentTextOfTheLevelRowIsRead) {
    // The result is in hundredths of a per cent, the unit the constructor takes. Text without a
    // number gives 0 and does not throw.
    EXPECT_EQ(MarketAidFigures::parsePercent("10%"), 1000);
    EXPECT_EQ(MarketAidFigures::parsePercent("9.5%"), 950);
    EXPECT_EQ(MarketAidFigures::parsePercent("%"), 0);
    EXPECT_EQ(MarketAidFigures::parsePercent(""), 0);
    EXPECT_EQ(MarketAidFigures::parsePercent("ten%"), 0);
}

TEST(MarketAidFiguresTest, ACityWithoutAMarketRowHasNoRateAndNoLimit) {
    // No market row is set up here, so both figures fall back to 0. With a limit of 0 a loaded
    // slider is taken back to 0, as the table above shows.
    const MarketAidFigures figures = MarketAidFigures::fromCity();
    EXPECT_EQ(figures.rateHundredths(), 0);
    EXPECT_EQ(figures.limit(), 0u);
}

}  // namespace
