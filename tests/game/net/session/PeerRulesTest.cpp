// The peer's reading of the sample database: the rows the client's panels
// show (the hall's level 4, the infantry, the resource items), the time
// cuts of the speed bonuses as the panels make them, and a clear error for a
// missing table.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "peer/PeerOptions.h"
#include "peer/PeerRules.h"

namespace {

using testpeer::PeerRules;

TEST(PeerRulesTest, TheSampleRowsTheClientsPanelsShow) {
    const PeerRules& rules = PeerRules::sample();
    const PeerRules::BuildingLevel* hall = rules.buildingLevel(1, 4);
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->seconds, 120u);
    EXPECT_EQ(hall->cost,
              (PeerRules::Cost{{PeerRules::STONE, 1600}, {PeerRules::WOOD, 1600}, {PeerRules::FOOD, 800}}));
    EXPECT_FALSE(rules.buildingLevel(1, 99)) << "a level the table has not";
    const PeerRules::Troop* infantry = rules.troop(1);
    ASSERT_TRUE(infantry);
    EXPECT_EQ(infantry->seconds, 15u);
    EXPECT_EQ(
        infantry->cost,
        (PeerRules::Cost{
            {PeerRules::STONE, 10}, {PeerRules::WOOD, 10}, {PeerRules::FOOD, 20}, {PeerRules::COINS, 5}}));
    EXPECT_EQ(rules.resourceOfItem(210001), std::optional<uint32_t>(PeerRules::WOOD));
    EXPECT_EQ(rules.resourceOfItem(220001), std::optional<uint32_t>(PeerRules::STONE));
    EXPECT_EQ(rules.resourceOfItem(400001), std::nullopt) << "a speed-up adds no resource";
    EXPECT_EQ(rules.itemSort(400001), PeerRules::TIME_SPEED_UP_SORT);
}

// A city's power is what its built buildings were awarded at every level they reached; the
// newcomer starts with its hall's, not with none.
TEST(PeerRulesTest, ACitysPowerCountsEveryLevelItsBuildingsReached) {
    const PeerRules& rules = PeerRules::sample();
    struct Case {
        const char* name;
        std::vector<testpeer::PeerBuilding> buildings;
        uint64_t power;
    };
    const std::vector<Case> cases = {
        {"nothing built", {}, 0},
        {"the hall at level 1", {{.id = 1, .type = 1, .level = 1}}, 5},
        {"the hall at level 3: levels 1, 2 and 3", {{.id = 1, .type = 1, .level = 3}}, 5 + 10 + 15},
        {"an empty plot counts nothing", {{.id = 0, .type = 101, .level = 1}}, 0},
        {"a level the table has not counts nothing", {{.id = 1, .type = 9999, .level = 2}}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rules.powerOf(c.buildings), c.power) << c.name;

    const testpeer::PeerCity newcomer = testpeer::PeerOptions::newcomer().cities.front();
    EXPECT_EQ(newcomer.score, rules.powerOf(newcomer.buildings));
    EXPECT_GT(newcomer.score, 0u) << "a newcomer's hall awards power";
}

TEST(PeerRulesTest, SpeedBonusesCutTimesAsThePanelsDo) {
    struct Case {
        uint32_t seconds, units, speedAdd, building, training;
    };
    // Building: trunc(t / (1 + bonus)); training: units x t x 10000 / (10000 + bonus), whole seconds.
    for (const Case& c : {Case{120, 100, 0, 120, 12000}, Case{120, 100, 5000, 80, 8000},
                          Case{15, 100, 10000, 7, 750}, Case{25, 3, 3333, 18, 56}}) {
        EXPECT_EQ(PeerRules::buildingSeconds(c.seconds, c.speedAdd), c.building)
            << c.seconds << "/" << c.speedAdd;
        EXPECT_EQ(PeerRules::trainingSeconds(c.seconds, c.units, c.speedAdd), c.training)
            << c.units << " x " << c.seconds << "/" << c.speedAdd;
    }
}

TEST(PeerRulesTest, AMissingTableIsAnErrorNamingIt) {
    try {
        PeerRules::load("/nonexistent-database");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-database/buildUplev.json"), std::string::npos)
            << e.what();
    }
}

}  // namespace
