// The watchtower's detail of one march.
#include <gtest/gtest.h>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/watchTower/data/WatchTowerListData.h"

namespace {

using game::WatchMarchDetailReceiveVo;
using game::WatchTowerListData;

// Checks that the store keeps one record of its own and refills it on a later update, then drops
// it on logout. The member order matters: fresh is constructed before store is bound to the
// instance.
class WatchTowerListDataTest : public storetest::StoreTest {
protected:
    storetest::FreshStores<WatchTowerListData> fresh;
    WatchTowerListData& store = WatchTowerListData::getInstance();
};

TEST_F(WatchTowerListDataTest, EveryReplyIsCopiedIntoTheOneHeldRecord) {
    EXPECT_EQ(store.watchVo(), nullptr);
    WatchMarchDetailReceiveVo detail;
    detail.idMarch = game::UInt64(5, 1);
    detail.nWarriorType = 301;
    detail.nWarriorStar = 3;
    detail.nWarriorLev = 20;
    detail.sMarchInfo = "1001_50&1002_7";
    detail.sTechInfo = "11_2&";
    store.update(detail);
    // Taken once and kept across the second update, so the later comparison shows that the same
    // object was refilled rather than replaced.
    const auto held = store.watchVo();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held.get(), &detail) << "a copy of its own";

    // Type, star and both texts stay unset, so a leftover 301 or "11_2&" would reveal a merge
    // instead of a full overwrite.
    WatchMarchDetailReceiveVo next;
    next.idMarch = game::UInt64(6, 1);
    next.nWarriorLev = 21;
    store.update(next);
    EXPECT_EQ(store.watchVo(), held);
    EXPECT_EQ(held->idMarch, game::UInt64(6, 1));
    EXPECT_EQ(held->nWarriorType, 0u);
    EXPECT_EQ(held->nWarriorStar, 0u);
    EXPECT_EQ(held->nWarriorLev, 21u);
    EXPECT_EQ(held->sMarchInfo, "");
    EXPECT_EQ(held->sTechInfo, "");

    storetest::logout();
    EXPECT_EQ(store.watchVo(), nullptr);
}

}  // namespace
