// The peer's reading of the sample database: the rows the client's panels
// show (the hall's level 4, the infantry, the resource items), the time
// cuts of the speed bonuses as the panels make them, and a clear error for a
// missing table.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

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
