// The hero of another player.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/hero/data/OtherHeroInfomationData.h"

namespace {

using game::HeroInfoReceiveVo;
using game::OtherHeroInfomationData;

// The owner goes in the first half of the 64-bit id, with the second half 0.
std::shared_ptr<HeroInfoReceiveVo> hero(uint32_t owner, const std::string& name) {
    auto vo = std::make_shared<HeroInfoReceiveVo>();
    vo->idOnwer = game::UInt64(owner, 0);
    vo->szHeroName = name;
    return vo;
}

class OtherHeroInfomationDataTest : public storetest::StoreTest {
protected:
    // Members are constructed in order of declaration, so this one is in place before the
    // reference below is taken.
    storetest::FreshStores<OtherHeroInfomationData> fresh;
    OtherHeroInfomationData& store = OtherHeroInfomationData::getInstance();
};

TEST_F(OtherHeroInfomationDataTest, TheLastReplyIsHeldUntilLogout) {
    EXPECT_EQ(store.otherHeroVo(), nullptr);
    store.update(hero(7, "Hakon"));
    const auto second = hero(8, "Sigrun");
    store.update(second);
    // Comparing pointers, not names, shows that the store hands back the very object it was given
    // and that the second reply replaced the first.
    EXPECT_EQ(store.otherHeroVo(), second);
    storetest::logout();
    EXPECT_EQ(store.otherHeroVo(), nullptr);
}

}  // namespace
