/*
 * Checks how the client predicts amounts between server messages: resources, hero power and
 * energy, each moved forward by a one-second bus event. A test fills the player record, sets up a
 * resource with setRVO where it needs one, then calls tick() and reads the record again. Time
 * comes from a clock moved by hand, so the expected values are exact. The player, clock,
 * dispatcher and managers are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/utils/TimerUtils.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/ResourceRecoverManager.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/Itask.h"
#include "runtime/app/Clock.h"
#include "runtime/events/EventDispatcher.h"

namespace {

using game::CityData;
using game::PlayerVo;
using game::ResourceRecoverManager;

constexpr int64_t kServerStartMs = 1'700'000'000'000;
// 1,700,000,000 still fits in 32 bits, which is the width of the server's time stamps.
constexpr uint32_t kServerStartS = kServerStartMs / 1000;

class ResourceRecoverManagerTest : public ::testing::Test {
protected:
    // The clock is reset before the server time is set on it, and the dispatcher is in place
    // before a test first asks for the manager. Each test therefore starts at kServerStartMs with
    // a fresh player.
    void SetUp() override {
        rt::Clock::resetForTests();
        engine::Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        game::InterFaceManager::getInstance().resetForTests();
        game::HeartBeat::resetForTests();
        game::HeartBeat::getInstance().setSeverTime(kServerStartMs);
        CityData::player = std::make_shared<PlayerVo>();
        ResourceRecoverManager::resetForTests();
    }
    void TearDown() override {
        ResourceRecoverManager::resetForTests();
        game::HeartBeat::resetForTests();
        game::InterFaceManager::getInstance().resetForTests();
        CityData::resetForTests();
        engine::Pools::resetForTests();
        rt::Clock::resetForTests();
    }
    // One second of game time and its bus tick.
    void tick() {
        // The clock moves before the event goes out, so listeners already see the new second.
        rt::Clock::advanceMs(1000);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }
    static int64_t nowS() { return game::HeartBeat::getInstance().systemDate() / 1000; }
    PlayerVo& player() { return *CityData::player; }
    ResourceRecoverManager& manager() { return ResourceRecoverManager::getInstance(); }
};

// One resource and its expected course. The two attribute numbers say where income per hour and
// cap are kept in userAtts, and the length of afterTicks decides how many ticks are run.
struct ValueCase {
    const char* label;
    const char* valueType;
    uint32_t incomeAttr;
    uint32_t capAttr;  // 0: no cap
    uint32_t start;
    uint32_t income;
    uint32_t cap;
    uint64_t upkeep;
    uint32_t secondsAgo;  // of the server's time stamp; 0: none
    std::vector<uint32_t> afterTicks;
    bool stopped;
};

TEST_F(ResourceRecoverManagerTest, ValuesGrowOncePerSecondUpToTheirCapsOrDownToZero) {
    // Amounts are whole units of income minus upkeep over 3600 s. At 1800 an hour, ticks give 0.5,
    // 1, 1.5, read as 0, 1, 1. A deficit of 1800 from 5 takes off 0, 1, 1, 2, 2, leaving 5, 4, 4,
    // 3, 3, because the change is cut toward zero. A stamp 30 s old adds 30 at once, so 100 reads
    // 131 after the first tick. Gold stops at the largest 32-bit value instead of wrapping.
    const ValueCase cases[] = {
        {"one per tick, stops at the cap",
         "food",
         8,
         2,
         1000,
         3600,
         1010,
         0,
         0,
         {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1010},
         true},
        {"half a unit per tick", "coins", 7, 1, 0, 1800, 1000, 0, 0, {0, 1, 1, 2, 2, 3}, false},
        {"upkeep above income falls to zero", "food", 8, 2, 3, 100, 5000, 3700, 0, {2, 1, 0, 0}, true},
        {"a deficit is taken toward zero", "food", 8, 2, 5, 0, 5000, 1800, 0, {5, 4, 4, 3, 3}, false},
        {"growth since the server's time", "wood", 9, 3, 100, 3600, 100000, 0, 30, {131, 132}, false},
        {"already at the cap", "stone", 10, 4, 500, 3600, 500, 0, 0, {500, 500}, true},
        {"above the cap stays", "stone", 10, 4, 700, 3600, 500, 0, 0, {700, 700}, true},
        {"no income", "mineral", 11, 5, 40, 0, 500, 0, 0, {40, 40}, true},
        {"gold has no cap",
         "cash",
         6,
         0,
         4294967293u,
         3600,
         0,
         0,
         0,
         {4294967294u, 4294967295u, 4294967295u},
         true},
        {"a time stamp ahead of the clock adds nothing", "wood", 9, 3, 100, 3600, 1000, 0, 0, {101}, false},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new player and manager keep one case's attributes and predictions out of the next.
        CityData::player = std::make_shared<PlayerVo>();
        ResourceRecoverManager::resetForTests();
        *player().amountByName(c.valueType) = c.start;
        player().userAtts.set(c.incomeAttr, c.income);
        if (c.capAttr) player().userAtts.set(c.capAttr, c.cap);
        player().armyUse = game::UInt64::fromValue(c.upkeep);
        // The clock is not reset between cases, so the stamp is taken from the current second. The
        // earlier cases use 37 ticks in all, which leaves the "ahead" stamp of 3600 s still 3563 s
        // in the future.
        const uint32_t stamp = c.secondsAgo ? static_cast<uint32_t>(nowS()) - c.secondsAgo : 0;
        manager().setRVO(
            std::string(c.label).find("ahead") != std::string::npos ? kServerStartS + 3600 : stamp,
            c.valueType, c.incomeAttr, c.capAttr);
        std::vector<uint32_t> seen;
        for (size_t i = 0; i < c.afterTicks.size(); ++i) {
            tick();
            seen.push_back(*player().amountByName(c.valueType));
        }
        EXPECT_EQ(seen, c.afterTicks);
        EXPECT_EQ(manager().recoverObj(c.valueType)->stop, c.stopped);
    }
}

TEST_F(ResourceRecoverManagerTest, FoodUpkeepSetsTheDeficitFlag) {
    player().userAtts.set(8, 3600);
    player().userAtts.set(2, 100000);
    player().armyUse = game::UInt64::fromValue(3601);
    manager().setRVO(0, "food", 8, 2);
    EXPECT_TRUE(player().foodCost);
    // 3600 - 3601 gives -1, so the balance has to be kept signed.
    EXPECT_EQ(manager().recoverObj("food")->sIncome, -1);
    player().armyUse = game::UInt64::fromValue(3600);
    manager().setRVO(0, "food", 8, 2);
    EXPECT_FALSE(player().foodCost);
    EXPECT_TRUE(manager().recoverObj("food")->stop);  // balance exactly 0
    // An upkeep beyond any income does not wrap around.
    player().food = 10;
    // The balance must be clamped when the upkeep exceeds the signed range; a wrapped one could
    // look like income. Here one tick takes all 10 food.
    player().armyUse = game::UInt64::fromValue(UINT64_MAX);
    manager().setRVO(0, "food", 8, 2);
    tick();
    EXPECT_EQ(player().food, 0u);
}

TEST_F(ResourceRecoverManagerTest, SlowIncomeIsCountedExactly) {
    player().userAtts.set(9, 100);  // one unit every 36 s
    player().userAtts.set(3, 1000);
    manager().setRVO(0, "wood", 9, 3);
    // 35 ticks earn 35 * 100 / 3600 = 0.97, still 0 whole units, and the 36th completes the first.
    // Rounding each tick on its own would lose the fraction and never reach 1.
    for (int i = 0; i < 35; ++i) tick();
    EXPECT_EQ(player().wood, 0u);
    tick();
    EXPECT_EQ(player().wood, 1u);
    // 324 more ticks make 360 in all, exactly 10 units, so no error builds up.
    for (int i = 0; i < 36 * 9; ++i) tick();
    EXPECT_EQ(player().wood, 10u);
}

TEST_F(ResourceRecoverManagerTest, ARecordThatReplacedTheOldOneGoesOnGrowingFromItsOwnValues) {
    player().userAtts.set(7, 3600);
    player().userAtts.set(1, 100000);
    player().userAtts.set(9, 3600);
    player().userAtts.set(3, 10);
    player().wood = 10;  // at its cap: stopped
    manager().setRVO(0, "coins", 7, 1);
    manager().setRVO(0, "wood", 9, 3);
    tick();
    const std::shared_ptr<PlayerVo> old = CityData::player;
    EXPECT_EQ(old->coins, 1u);

    // A reconnection logs in again: a new record with the server's values,
    // and no new set-up yet. It grows at once, at its own rates and caps.
    CityData::player = std::make_shared<PlayerVo>();
    player().coins = 50;
    player().userAtts.set(7, 7200);
    player().userAtts.set(1, 53);
    player().wood = 10;
    player().userAtts.set(9, 3600);
    player().userAtts.set(3, 1000);
    // 7200 an hour adds 2 to the new record's 50, not to the old record's count. Wood was stopped
    // at the old cap of 10 and must start again under the new cap of 1000.
    tick();
    EXPECT_EQ(player().coins, 52u);
    EXPECT_EQ(player().wood, 11u);
    tick();
    tick();
    EXPECT_EQ(player().coins, 53u);  // its own cap
    EXPECT_TRUE(manager().recoverObj("coins")->stop);
    // The old record is still held here, which shows that the ticks no longer write to it.
    EXPECT_EQ(old->coins, 1u);
    EXPECT_EQ(old->wood, 10u);
}

TEST_F(ResourceRecoverManagerTest, LogoutEndsThePredictions) {
    player().userAtts.set(6, 3600);
    manager().setRVO(0, "cash", 6);
    // Logout is broadcast through the interface manager rather than called on the manager
    // directly, so this also checks that the manager is registered for it.
    game::InterFaceManager::getInstance().update(&game::IDataDispose::dataDispose);
    EXPECT_EQ(manager().recoverObj("cash"), nullptr);
    tick();
    EXPECT_EQ(player().cash, 0u);
    // A name that is no known resource is rejected with an exception.
    EXPECT_THROW(manager().setRVO(0, "gems", 6), std::invalid_argument);
}

TEST_F(ResourceRecoverManagerTest, HeroPowerGrowsToItsTotalWithACountdown) {
    // Asked for just to create the instance: nothing else here touches the manager, and it must
    // exist before the first tick.
    manager();
    game::HeroVo& hero = player().hero;
    hero.curPower = 10;
    hero.totalPower = 12;
    hero.recoverSpeed = 3600;
    tick();
    EXPECT_EQ(hero.curPower, 11u);
    const double now = static_cast<double>(game::HeartBeat::getInstance().systemDate());
    // One unit is missing, 12 - 11, and at 3600 an hour it takes 1000 ms.
    EXPECT_EQ(hero.heroPowerTime, engine::TimerUtils::getDayAndTime(now, now + 1000));
    EXPECT_FALSE(hero.heroPowerTime.empty());
    tick();
    EXPECT_EQ(hero.curPower, 12u);
    tick();
    EXPECT_EQ(hero.heroPowerTime, "");

    hero.curPower = 15;  // above the total: brought back
    tick();
    EXPECT_EQ(hero.curPower, 12u);
    hero.curPower = 3;
    hero.recoverSpeed = 0;
    // With no recovery speed the old countdown must be cleared, not left standing.
    hero.heroPowerTime = "stale";
    tick();
    EXPECT_EQ(hero.curPower, 3u);
    EXPECT_EQ(hero.heroPowerTime, "");
}

TEST_F(ResourceRecoverManagerTest, EnergyGrowsWithACountdownToFull) {
    manager();
    game::UserAtts& atts = player().userAtts;
    // Attribute 63 is the current energy, 64 the full amount and 65 the gain per hour. At 1800 an
    // hour a unit takes 2 s, so the 2 missing units need 4000 ms: 3000 are left after one tick and
    // 2000 after two.
    atts.set(63, 5);
    atts.set(64, 7);
    atts.set(65, 1800);
    tick();
    EXPECT_EQ(atts.get(63), 5u);
    EXPECT_EQ(player().hero.heroEnergyTime, engine::TimerUtils::showTime(3000));
    tick();
    EXPECT_EQ(atts.get(63), 6u);
    EXPECT_EQ(player().hero.heroEnergyTime, engine::TimerUtils::showTime(2000));
    tick();
    tick();
    EXPECT_EQ(atts.get(63), 7u);
    tick();
    EXPECT_EQ(player().hero.heroEnergyTime, "");
}

struct TaskView : game::Itask {
    void update() override { ++updates; }
    int updates = 0;
};

TEST_F(ResourceRecoverManagerTest, ChangesOfTheVipStateRefreshTheTaskViews) {
    TaskView view;
    game::InterFaceManager::getInstance().add(&view);
    manager();
    tick();
    EXPECT_EQ(view.updates, 0);
    // The end is 3 s ahead. The first tick finds the state active and refreshes once, the second
    // changes nothing, and the third lands on the end itself and refreshes again.
    player().vipEndTime = static_cast<uint32_t>(nowS() + 3);
    tick();
    tick();
    EXPECT_EQ(view.updates, 1);
    tick();  // the end instant: no longer active
    EXPECT_EQ(view.updates, 2);
    // The view is a local object, so it is taken out before it goes out of scope.
    game::InterFaceManager::getInstance().remove(&view);
}

}  // namespace
