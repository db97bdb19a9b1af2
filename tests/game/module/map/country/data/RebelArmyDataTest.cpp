// The rebel-army levels beaten.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/map/country/data/RebelArmyData.h"

namespace {

using game::RebelArmyData;
using game::RebelArmyVo;

std::shared_ptr<RebelArmyVo> entry(uint32_t id, uint32_t level) {
    auto vo = std::make_shared<RebelArmyVo>();
    vo->nID = id;
    vo->nLev = level;
    return vo;
}

class RebelArmyDataTest : public storetest::StoreTest {
protected:
    storetest::FreshStores<RebelArmyData> fresh;
    RebelArmyData& store = RebelArmyData::getInstance();
};

// The highest level is worked out from the entries as they stand, not remembered as a peak: when
// entry 1 falls from 8 to 2, the answer drops to the 5 of entry 2. An empty list gives 0.
TEST_F(RebelArmyDataTest, OneEntryPerKindAndTheHighestLevelOfAll) {
    EXPECT_EQ(store.getNowLevel(), 0u);
    const auto first = entry(1, 3);
    store.update(first);
    store.update(entry(2, 5));
    store.update(entry(1, 8));  // only the level of the held entry changes
    ASSERT_EQ(store.list().size(), 2u);
    // The entry first added stays in the list and takes on new levels, so pointers to it remain
    // current.
    EXPECT_EQ(store.list()[0], first);
    EXPECT_EQ(first->nLev, 8u);
    EXPECT_EQ(store.getNowLevel(), 8u);
    store.update(entry(1, 2));  // a lower level is taken as the server says
    EXPECT_EQ(store.getNowLevel(), 5u);
}

TEST_F(RebelArmyDataTest, LogoutForgetsTheLevelsOfTheAccount) {
    store.update(entry(1, 4));
    // Set to a value other than zero so that the reset at logout can be seen.
    store.needEnergy = 10;
    storetest::logout();
    EXPECT_TRUE(store.list().empty());
    EXPECT_EQ(store.getNowLevel(), 0u);
    EXPECT_EQ(store.needEnergy, 0u);
}

}  // namespace
