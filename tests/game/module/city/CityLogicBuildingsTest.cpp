// The building queries the start-up batch asks: whether the city holds a
// building, and whether a type is still locked by its prerequisites.

#include <gtest/gtest.h>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"

namespace {

using game::BuildType;
using game::CityLogic;

class CityLogicBuildingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::make_shared<game::MyStaticData>();
        engine::Pools::staticData = data;
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        build(BuildType::FORTRESS, 4);
        build(BuildType::FARM, 1, 1);  // being built
        build(BuildType::FARM, 3);
        build(BuildType::WOOD_MILL, 1, 1);
    }
    void TearDown() override {
        game::CityData::resetForTests();
        engine::Pools::resetForTests();
    }
    void build(uint32_t type, uint32_t level, uint32_t status = 0) {
        game::BuildDataVo slot;
        slot.type = type;
        slot.level = level;
        slot.status = status;
        game::CityData::cityDataFull->buildData.push_back(slot);
    }
    void prerequisites(uint32_t type, uint32_t type1, uint32_t level1, uint32_t type2 = 0,
                       uint32_t level2 = 0) {
        game::BuildUplevCfgVo row;
        row.prebuildtype1 = type1;
        row.prebuildlev1 = level1;
        row.prebuildtype2 = type2;
        row.prebuildlev2 = level2;
        data->buildUplev.add(int64_t{type} * 100 + 1, row);
    }
    std::shared_ptr<game::MyStaticData> data;
};

TEST_F(CityLogicBuildingsTest, IsHaveBuild) {
    struct Case {
        uint32_t type;
        int64_t level;
        bool expected;
    };
    for (const Case& c : {Case{BuildType::FORTRESS, -1, true}, Case{BuildType::FORTRESS, 4, true},
                          Case{BuildType::FORTRESS, 5, false}, Case{BuildType::FARM, 3, true},
                          Case{BuildType::FARM, 4, false}, Case{BuildType::WOOD_MILL, -1, false},
                          Case{BuildType::WOOD_MILL, 0, false}, Case{BuildType::PRISON, 1, false}}) {
        EXPECT_EQ(CityLogic::isHaveBuild(c.type, c.level), c.expected) << c.type << " at " << c.level;
    }
    game::CityData::cityDataFull.reset();
    EXPECT_FALSE(CityLogic::isHaveBuild(BuildType::FORTRESS));
}

TEST_F(CityLogicBuildingsTest, BuildIsLockByThePrerequisitesOfTheFirstLevel) {
    prerequisites(BuildType::TREASURY, BuildType::FORTRESS, 4, BuildType::FARM, 3);
    prerequisites(BuildType::PRISON, BuildType::FORTRESS, 4, BuildType::WOOD_MILL, 1);
    prerequisites(BuildType::ALTAR, 0, 9, BuildType::FORTRESS, 5);
    EXPECT_EQ(CityLogic::getBuildPrebuildLevel(BuildType::ALTAR),
              (std::vector<std::pair<uint32_t, uint32_t>>{{BuildType::FORTRESS, 5}}));
    EXPECT_FALSE(CityLogic::buildIsLock(BuildType::TREASURY));
    EXPECT_TRUE(CityLogic::buildIsLock(BuildType::PRISON));  // the wood mill is still being built
    EXPECT_TRUE(CityLogic::buildIsLock(BuildType::ALTAR));
    EXPECT_FALSE(CityLogic::buildIsLock(BuildType::EMBASSY));  // no row: no prerequisites
    // A type standing at level 2 is never locked.
    build(BuildType::ALTAR, 2);
    EXPECT_FALSE(CityLogic::buildIsLock(BuildType::ALTAR));
}

}  // namespace
