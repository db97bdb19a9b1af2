// The VIP store and the VIP rules the other stores lean on: the record kept
// in place, the copy into the player record, levels, activation and queues.
#include <gtest/gtest.h>

#include "game/common/VIPLogic.h"
#include "game/data/StoreTestSupport.h"

namespace {

using game::CityData;
using game::VIPData;
using game::VIPLogic;
using game::VipVo;

VipVo vipRecord(uint32_t endTime, uint32_t exp, uint32_t days = 0) {
    VipVo vo;
    vo.nParam1 = endTime;
    vo.nParam2 = exp;
    vo.nParam4 = days;
    return vo;
}

class VIPDataTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        CityData::player = std::make_shared<game::PlayerVo>();
        // Levels 1 to 3 need 100, 200 and 300 points to go on.
        const uint32_t exps[] = {100, 200, 300};
        for (uint32_t level = 1; level <= 3; ++level) {
            game::VipCfgVo row;
            row.id = row.lev = level;
            row.exp = exps[level - 1];
            row.addspeedbuild = level * 5;
            row.buildQueue = level - 1;
            row.techQueue = level;
            row.armyQueue = 2;
            row.addspeedfood = level * 10;
            store->vip.add(level, row);
        }
    }
};

TEST_F(VIPDataTest, TheFirstRecordIsKeptAndLaterOnesAreCopiedIntoIt) {
    auto& data = VIPData::getInstance();
    EXPECT_EQ(data.vip(), nullptr);
    data.addVipvo(vipRecord(5000, 150, 2));
    auto kept = data.vip();
    EXPECT_EQ(CityData::player->vipExp, 150u);
    EXPECT_EQ(CityData::player->vipEndTime, 5000u);

    data.addVipvo(vipRecord(6000, 400, 3));
    EXPECT_EQ(data.vip(), kept);
    EXPECT_EQ(kept->nParam4, 3u);
    EXPECT_EQ(CityData::player->vipExp, 400u);

    storetest::logout();
    EXPECT_EQ(data.vip(), nullptr);
    EXPECT_EQ(CityData::player->vipExp, 400u) << "the player record is not touched";
    data.addVipvo(vipRecord(1, 2));
    EXPECT_NE(data.vip(), kept);
    EXPECT_EQ(data.vip()->nParam2, 2u);
}

TEST_F(VIPDataTest, LevelFromPoints) {
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 1},   {99, 1},  {100, 2},
                                                   {299, 2}, {300, 3}, {100000, 3}};
    for (auto [points, level] : cases)
        EXPECT_EQ(VIPLogic::getInstance().getVipLevelByExp(points), level) << points;
    EXPECT_EQ(VIPLogic::getInstance().getVipMaxLev(), 3u);
}

TEST_F(VIPDataTest, ActivationGatesTheQueuesAndBonusesButNotTheFreeTime) {
    auto& vip = VIPLogic::getInstance();
    setNow(10000);
    CityData::player->vipExp = 300;  // level 3
    CityData::player->vipEndTime = 9999;
    EXPECT_FALSE(vip.isVipActivity());
    EXPECT_FALSE(vip.isVip());
    EXPECT_EQ(vip.getTimeQueueNum(1), 1u);
    EXPECT_EQ(vip.getTotalEffevtValue2(2019), 0);
    EXPECT_EQ(vip.freeBuildTime(), 15u);

    CityData::player->vipEndTime = 10000;  // the exact end instant
    EXPECT_FALSE(vip.isVipActivity());
    EXPECT_TRUE(vip.isVip());

    CityData::player->vipEndTime = 10001;
    const std::pair<uint32_t, uint32_t> queues[] = {{1, 3}, {2, 4}, {4, 3}, {3, 1}, {5, 1}};
    for (auto [type, count] : queues) EXPECT_EQ(vip.getTimeQueueNum(type), count) << type;
    EXPECT_EQ(vip.getTotalEffevtValue2(2019), 30);
    EXPECT_EQ(vip.getTotalEffevtValue2(2099), 0);
}

}  // namespace
