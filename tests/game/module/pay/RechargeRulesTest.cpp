// The recharge rules the views show: prices through the currency ladder, the
// progress and the missing amount of a cumulative goal, the countdown of a
// pack, how many items a pack card previews, and the recharge tabs' widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "game/configs/database/vo/InternationalMoneyCfgVo.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/PayDirectStaticType.h"
#include "game/module/pay/logic/GoalProgress.h"
#include "game/module/pay/logic/PackCountdown.h"
#include "game/module/pay/view/BuySkin.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "game/utils/InternationalMoneyUtils.h"
#include "runtime/app/LocalTime.h"

namespace {

using game::InternationalMoneyUtils;

// The end time that marks an offer without end; it is a marker and not compared as a real time, so
// such a pack neither counts down nor gets over.
constexpr uint32_t NO_END = game::PayDirectStaticType::PAY_DIRECT_LIMIT_NUM;

// One row of the currency table. The ladder holds prices joined by underscores, and the same place
// in two ladders names the same price in two currencies.
struct Currency {
    uint32_t id, country;
    const char* symbol;
    const char* ladder;
};

// Feeds the price, goal and countdown rules with small tables and rows built in memory. The
// currency flag, the converter and the time zone are shared settings, so tear-down resets them for
// the next test.
class RechargeRulesTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        InternationalMoneyUtils::resetForTests();
        engine::GameConfig::MONEY_FLAG = 1;
    }
    void TearDown() override {
        InternationalMoneyUtils::resetForTests();
        engine::GameConfig::MONEY_FLAG = 1;
        rt::LocalTime::setZoneOffset(0);
        StoreTest::TearDown();
    }
    // Replaces the whole table and then drops the converter, which may still hold the ladders of
    // an earlier case.
    void currencies(const std::vector<Currency>& rows) {
        store->internationalMoney = {};
        for (const Currency& c : rows) {
            game::InternationalMoneyCfgVo row;
            row.id = c.id;
            row.country = c.country;
            row.SC = c.symbol;
            row.value = c.ladder;
            store->internationalMoney.add(c.id, row);
        }
        InternationalMoneyUtils::resetForTests();
    }
    // Short pieces with their blanks kept, so the expected sentences show how a goal's text is
    // joined: pieces 2 and 3 for a permanent goal, 4 to 6 for a timed one.
    std::string languageXml() const override {
        return "<language><buy><awardBuyPageListItem><totalaward1>reached</totalaward1>"
               "<totalaward2>recharge </totalaward2><totalaward3> more</totalaward3>"
               "<totalaward4>until </totalaward4><totalaward5>, recharge </totalaward5>"
               "<totalaward6> more</totalaward6></awardBuyPageListItem></buy></language>";
    }
    // Both amounts are in cents, as the server sends them.
    static game::PayGiftReceiveVo goal(uint32_t recharged, uint32_t target, uint32_t end = NO_END) {
        game::PayGiftReceiveVo vo;
        vo.nData1 = recharged;
        vo.nData2 = target;
        vo.nEndTime = end;
        return vo;
    }
};

// A price is looked up as text in the standard row, and the amount at the same place in the flag's
// row is the result. For instance 6.5 is fifth in the yen ladder, and the fifth dollar entry is 9.
// Whenever a row, a place or a readable number is lacking, the price comes back unchanged.
TEST_F(RechargeRulesTest, PricesFollowTheStandardLadderByTheirShortestText) {
    // The yen row is the standard whatever its place; without one, the row of country 1.
    const std::vector<Currency> yenSecond = {{2, 2, "$", "1_0.15_0.2_5_9_10"},
                                             {1, 3, "￥", "6_0.99_0.990_30_6.5_68"}};
    // 6 stands at places one and three; the first one counts, giving 1 and not 7.
    const std::vector<Currency> noYen = {{1, 1, "A", "6_30_6"}, {2, 2, "$", "1_5_7"}};
    struct Case {
        const char* what;
        std::vector<Currency> rows;
        uint32_t flag;
        double value;
        double converted;
    };
    const Case cases[] = {
        {"a whole price", yenSecond, 2, 6, 1},
        {"hundredths", yenSecond, 2, 0.99, 0.15},
        {"0.990 on the ladder is not 0.99: the first 0.99 is", yenSecond, 2, 0.99, 0.15},
        {"a half", yenSecond, 2, 6.5, 9},
        {"off the ladder: unchanged", yenSecond, 2, 7, 7},
        {"the standard row prices itself", yenSecond, 1, 30, 30},
        {"a flag naming no row: unchanged", yenSecond, 9, 6, 6},
        {"country 1 without a yen row; the first place of a repeated price", noYen, 2, 6, 1},
        {"a ladder too short at that place: unchanged",
         {{1, 1, "￥", "6_30_68"}, {2, 2, "$", "1"}},
         2,
         30,
         30},
        {"an unreadable price: unchanged", {{1, 1, "￥", "6_30"}, {2, 2, "$", "1_x5"}}, 2, 30, 30},
        {"no standard row: unchanged", {{2, 2, "$", "1_5"}}, 2, 6, 6},
        {"no table: unchanged", {}, 1, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        currencies(c.rows);
        EXPECT_DOUBLE_EQ(InternationalMoneyUtils::instance().toConvert(c.value, c.flag), c.converted);
    }
}

// Cents are divided by 100, converted and then written without needless zeros: 600 becomes 6 and,
// in dollars, 1. 1999 is not on the ladder, so 19.99 stays as it is under the dollar sign. A flag
// without a row leaves the symbol empty but keeps the colon.
TEST_F(RechargeRulesTest, PriceTextsAreTheSymbolAColonAndTheShortestAmount) {
    currencies({{1, 1, "￥", "6_0.99_30"}, {2, 2, "$", "1_0.15_5"}});
    struct Case {
        uint32_t flag, cents;
        const char* text;
    };
    for (const Case& c :
         {Case{1, 600, "￥:6"}, Case{1, 99, "￥:0.99"}, Case{1, 650, "￥:6.5"}, Case{2, 600, "$:1"},
          Case{2, 99, "$:0.15"}, Case{2, 1999, "$:19.99"}, Case{3, 600, ":6"}}) {
        SCOPED_TRACE(c.text);
        // priceText takes no currency argument; it reads this shared flag.
        engine::GameConfig::MONEY_FLAG = c.flag;
        EXPECT_EQ(InternationalMoneyUtils::priceText(c.cents), c.text);
    }
    EXPECT_EQ(InternationalMoneyUtils::instance().getFlag(2), "$");
    EXPECT_EQ(InternationalMoneyUtils::instance().getFlag(7), "");
}

TEST_F(RechargeRulesTest, AConverterMadeBeforeTheTableIsMadeAgainOnceTheTableIsThere) {
    InternationalMoneyUtils::instance();  // an empty table
    currencies({{1, 1, "￥", "6"}, {2, 2, "$", "1"}});
    EXPECT_DOUBLE_EQ(InternationalMoneyUtils::instance().toConvert(6, 2), 1);
}

// 42949672.95 is the largest 32-bit count of cents, 4294967295, divided by 100; it must not be
// rounded or written with an exponent.
TEST_F(RechargeRulesTest, TheShortestTextOfAmounts) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{6, "6"}, Case{0.99, "0.99"}, Case{6.5, "6.5"}, Case{0, "0"},
                          Case{19.99, "19.99"}, Case{42949672.95, "42949672.95"}, Case{0.2, "0.2"}})
        EXPECT_EQ(InternationalMoneyUtils::shortestText(c.value), c.text) << c.value;
}

// The bar's fill is 10 plus 260 times the ratio, so 0.35 gives 10 + 91 = 101 and a full bar 270.
// The ratio stops at 1 for an overshot goal, and a target of 0 counts as reached instead of being
// divided by.
TEST_F(RechargeRulesTest, AGoalsProgressItsFillAndWhatIsMissing) {
    currencies({{1, 1, "￥", "6_30"}, {2, 2, "$", "1_5"}});
    struct Case {
        const char* what;
        uint32_t recharged, target, flag;
        double ratio, fill, missing;
        bool reached;
    };
    const Case cases[] = {
        {"no progress: the whole target is missing", 0, 1000, 1, 0, 10, 10, false},
        {"350 of 1000 leaves 6.5", 350, 1000, 1, 0.35, 101, 6.5, false},
        {"10 of 30 cents leaves 0.2, counted in cents", 10, 30, 1, 1.0 / 3, 10 + 260.0 / 3, 0.2, false},
        {"at the target", 1000, 1000, 1, 1, 270, 0, true},
        {"past the target", 1500, 1000, 1, 1, 270, 0, true},
        {"a target of 0 is reached", 0, 0, 1, 1, 270, 0, true},
        {"a missing amount on the ladder is converted", 400, 1000, 2, 0.4, 114, 1, false},
        {"off the ladder it is not", 350, 1000, 2, 0.35, 101, 6.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameConfig::MONEY_FLAG = c.flag;
        const auto vo = goal(c.recharged, c.target);
        EXPECT_DOUBLE_EQ(game::GoalProgress::ratio(vo), c.ratio);
        EXPECT_DOUBLE_EQ(game::GoalProgress::fillWidth(game::GoalProgress::ratio(vo)), c.fill);
        // The difference is taken in cents before the division: 30 - 10 = 20 cents gives 0.2. With
        // flag 2, 1000 - 400 = 600 cents is 6, which the ladder turns into 1.
        EXPECT_DOUBLE_EQ(game::GoalProgress::remaining(vo), c.missing);
        EXPECT_EQ(game::GoalProgress::reached(vo), c.reached);
    }
}

TEST_F(RechargeRulesTest, AGoalsTextNamesWhatIsMissingAndTheEndOfATimedGoal) {
    currencies({{1, 1, "￥", "6_30"}});
    // The offset is in minutes. It is fixed here so that the expected clock time does not depend
    // on the machine's own zone.
    rt::LocalTime::setZoneOffset(8 * 60);
    const uint32_t end = 1767225600 + 3600;  // 2026-01-01 01:00 UTC, 09:00 eight hours east
    struct Case {
        const char* what;
        game::PayGiftReceiveVo vo;
        const char* text;
    };
    const Case cases[] = {
        {"permanent", goal(350, 1000), "recharge 6.5 more"},
        {"timed", goal(350, 1000, end), "until 2026-01-01 09:00:00, recharge 6.5 more"},
        {"reached, permanent", goal(1000, 1000), "reached"},
        {"reached, timed", goal(1200, 1000, end), "reached"},
        {"a target of 0", goal(0, 0), "reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game::GoalProgress::text(c.vo), c.text);
    }
}

// The start must lie strictly before now for a pack to run, while an end equal to now is already
// over. A pack that has not started is neither running nor over, so the two answers are not
// opposites.
TEST_F(RechargeRulesTest, APackCountsDownBetweenItsStartAndItsEnd) {
    const int64_t now = 1767225600;
    struct Case {
        const char* what;
        uint32_t start, end;
        bool runs, over;
        const char* text;
    };
    const Case cases[] = {
        {"running, under a day", uint32_t(now - 10), uint32_t(now + 3661), true, false, "01:01:01"},
        {"running, over a day", uint32_t(now - 10), uint32_t(now + 2 * 86400 + 59), true, false,
         "2d 00:00:59"},
        {"no end", uint32_t(now - 10), NO_END, false, false, ""},
        {"not started", uint32_t(now + 10), uint32_t(now + 3600), false, false, ""},
        {"started this very second", uint32_t(now), uint32_t(now + 3600), false, false, ""},
        {"ended", uint32_t(now - 100), uint32_t(now), false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::PayGiftReceiveVo pack;
        pack.nStartTime = c.start;
        pack.nEndTime = c.end;
        // Pack times are in seconds but the clock is passed in milliseconds, hence the factor of
        // 1000.
        EXPECT_EQ(game::PackCountdown::runs(pack, now * 1000), c.runs);
        EXPECT_EQ(game::PackCountdown::over(pack, now * 1000), c.over);
        if (c.runs) {
            // The text is compared only for a running pack; the other cases leave their expected
            // text empty.
            EXPECT_EQ(game::PackCountdown::text(pack, now * 1000), c.text);
        }
    }
}

// At 780 high there is room for 390, so three rows of 100 fit with 90 left, and the fourth lacks
// 10. At 714 the room is 324 and the lack is 76, just what the band spares; at 710 it is 80, and
// the count stays at three.
TEST(PackCardTest, ThePreviewShowsTheRowsThatFitAndOneMoreWhenTheBandCanGiveWay) {
    // 390 between header and band on a card 780 high; rows 100 high; a "more" picture 54 high.
    struct Case {
        const char* what;
        double height;
        size_t count, shown;
    };
    const Case cases[] = {
        {"fewer items than rows: all", 780, 2, 2},
        {"exactly the rows that fit", 780, 3, 3},
        {"a fourth row misses 10, the band spares 76", 780, 9, 4},
        {"a fourth row misses 80, more than the band spares", 710, 9, 3},
        {"the band spares exactly the missing height", 714, 9, 4},
        {"no room at all", 390, 3, 0},
        {"no items", 780, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game::HotBuyListPageItem::previewCount(c.height, 100, c.count, 54), c.shown);
    }
    // A height of 0 must give no rows rather than a division by zero.
    EXPECT_EQ(game::HotBuyListPageItem::previewCount(780, 0, 3, 54), 0u) << "a row of no height";
}

// The four widths agree with the total plus 6, divided by the number of tabs and rounded up: 644 /
// 3 gives 215 and 772 / 2 gives 386.
TEST(RechargeTabsTest, ThreeTabsShareTheWidthAsTwoDo) {
    EXPECT_EQ(game::BuySkin::tabWidth(638, 3), 215);
    EXPECT_EQ(game::BuySkin::tabWidth(638, 2), 322);
    EXPECT_EQ(game::BuySkin::tabWidth(766, 3), 258);
    EXPECT_EQ(game::BuySkin::tabWidth(766, 2), 386);
}

}  // namespace
