// The VIP store: the record kept in place and the copy into the player
// record (the VIP rules are tested with VIPLogic).
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"

namespace {

using game::CityData;
using game::VIPData;
using game::VipVo;

// Hands VIP records to the store by value and follows them to two places: the record the store
// holds and the experience and end time in the player record. The fixture creates the player
// first, because addVipvo writes into it. A later record must refill the held one, so pointers
// already taken stay current until logout drops it.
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
    }
};

TEST_F(VIPDataTest, TheFirstRecordIsKeptAndLaterOnesAreCopiedIntoIt) {
    auto& data = VIPData::getInstance();
    EXPECT_EQ(data.vip(), nullptr);
    data.addVipvo(vipRecord(5000, 150, 2));
    auto kept = data.vip();
    EXPECT_EQ(CityData::player->vipExp, 150u);
    EXPECT_EQ(CityData::player->vipEndTime, 5000u);

    // The pointer must stay the same while the values behind it change, so a holder of the earlier
    // pointer sees 3 days instead of 2.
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

}  // namespace
