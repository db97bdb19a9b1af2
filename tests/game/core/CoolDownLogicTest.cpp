/*
 * Checks that a named action is held back until more than its delay has passed since its last
 * permitted use, on a clock the tests move by hand. The fixture restarts the clock, the cool-down
 * table and the toast queue, then has the logic register its names. Tests move the time with at()
 * and ask doing(), which returns true when the use is blocked. The logic, its table and the toasts
 * are shared by the whole process, so each test begins with a restart and ends with a reset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "game/core/CoolDownLogic.h"
#include "game/customUI/hint/HintView.h"
#include "game/utils/CoolDownUtil.h"
#include "runtime/app/Clock.h"
#include "runtime/codec/XmlTree.h"

namespace {

using game::CoolDownLogic;
using game::CoolDownUtil;

class CoolDownLogicTest : public ::testing::Test {
protected:
    void SetUp() override { start(0); }
    void TearDown() override {
        CoolDownUtil::getIntance().resetForTests();
        game::HintView::resetForTests();
        engine::Pools::resetForTests();
        rt::Clock::resetForTests();
    }
    void start(int64_t ms) {
        rt::Clock::resetForTests(ms);
        _now = 0;
        CoolDownUtil::getIntance().resetForTests();
        game::HintView::resetForTests();
        // Comes last, so that the names are registered in the table and under the clock that were
        // just reset.
        CoolDownLogic::getInstance().initialize();
    }
    // Moves the counter to `ms` after the start.
    void at(int64_t ms) {
        // Turns a time since the start into a step: at(400) followed by at(1000) advances by 600.
        // Times within a test must therefore not go backwards.
        rt::Clock::advanceMs(ms - _now);
        _now = ms;
    }

    CoolDownLogic& logic = CoolDownLogic::getInstance();
    int64_t _now = 0;
};

struct Use {
    int64_t atMs;
    bool blocked;
};
struct Timeline {
    std::string name;
    std::vector<Use> uses;
};

TEST_F(CoolDownLogicTest, UsesPassOnlyStrictlyAfterTheDelaySinceTheLastPass) {
    const Timeline cases[] = {
        {"ITEM_BUY", {{0, false}, {400, true}, {1000, true}, {1001, false}}},
        // A blocked use does not extend the wait.
        {"TASK_AWARD", {{0, false}, {300, true}, {501, false}, {700, true}, {1002, false}}},
        {"ChatSkin3", {{0, false}, {9999, true}, {10000, true}, {10001, false}}},
        {"change_sceen", {{5, false}, {305, true}, {306, false}}},
        // The first use after registration passes whenever it comes.
        {"city_button", {{50, false}, {60, true}}},
    };
    for (const Timeline& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts from zero again, with no use left over from the case before.
        start(0);
        for (const Use& use : c.uses) {
            at(use.atMs);
            EXPECT_EQ(logic.doing(c.name), use.blocked) << "at " << use.atMs;
        }
    }
}

TEST_F(CoolDownLogicTest, InitializeRegistersEveryNameWithItsDelay) {
    const std::pair<const char*, int64_t> table[] = {
        {"ChatSkin1", 10000},      {"ChatSkin2", 10000}, {"ChatSkin3", 10000}, {"ChatSkin4", 10000},
        {"TASK_AWARD", 500},       {"ITEM_BUY", 1000},   {"ITEM_USE", 1000},   {"change_sceen", 300},
        {"OPENSERVICE_GET", 1000}, {"city_button", 500},
    };
    // The probes at the delay and one millisecond later pin the value exactly: a shorter delay
    // would pass the first, a longer one would block the second. A name that was not registered
    // would fail at the first, since unknown names are never blocked.
    for (const auto& [name, delay] : table) {
        SCOPED_TRACE(name);
        start(0);
        EXPECT_FALSE(logic.doing(name));
        at(delay);
        EXPECT_TRUE(logic.doing(name));
        at(delay + 1);
        EXPECT_FALSE(logic.doing(name));
    }
}

TEST_F(CoolDownLogicTest, ResetRemoveAndUnknownNames) {
    EXPECT_FALSE(logic.doing("never_registered"));
    EXPECT_FALSE(logic.doing("never_registered"));

    // A used name restarted with a new delay has no first-use pass left.
    EXPECT_FALSE(logic.doing("ITEM_USE"));
    at(100);
    // The new delay counts from this call, at 100, and not from the use at 0, so 3100 is still
    // blocked and 3101 passes.
    logic.reset("ITEM_USE", 3000);
    at(3100);
    EXPECT_TRUE(logic.doing("ITEM_USE"));
    at(3101);
    EXPECT_FALSE(logic.doing("ITEM_USE"));

    // A name registered by reset alone gets its first-use pass.
    logic.reset("fresh");
    EXPECT_FALSE(logic.doing("fresh"));
    EXPECT_TRUE(logic.doing("fresh"));

    logic.remove("ITEM_USE");
    EXPECT_FALSE(logic.doing("ITEM_USE"));
    EXPECT_FALSE(logic.doing("ITEM_USE"));
}

TEST_F(CoolDownLogicTest, WrapOfTheMillisecondCounterDoesNotBlock) {
    // Starts at 2147483547, so 500 ms later the counter reads -2147483249. The elapsed time must
    // still come out as 500.
    start(std::numeric_limits<int32_t>::max() - 100);
    EXPECT_FALSE(logic.doing("ITEM_BUY"));
    at(500);  // the 32-bit counter has wrapped to a negative value
    ASSERT_LT(rt::getTimer(), 0);
    EXPECT_TRUE(logic.doing("ITEM_BUY"));
    at(1001);
    EXPECT_FALSE(logic.doing("ITEM_BUY"));
}

TEST_F(CoolDownLogicTest, BlockedUseShowsAToastOnlyWhenAsked) {
    engine::Pools::language =
        std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<t><coolDown>Wait</coolDown></t>"));
    EXPECT_FALSE(logic.doing("ITEM_BUY", true));  // passes: no toast
    EXPECT_TRUE(logic.doing("ITEM_BUY"));         // blocked, not asked
    EXPECT_TRUE(logic.doing("ITEM_BUY", true));
    EXPECT_TRUE(logic.doing("ITEM_BUY", true, "Own text"));
    const auto& toasts = game::HintView::saveArray();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].words, "Wait");
    EXPECT_EQ(toasts[1].words, "Own text");
    EXPECT_EQ(toasts[1].type, 0u);
    EXPECT_TRUE(toasts[1].icons.empty());
}

}  // namespace
