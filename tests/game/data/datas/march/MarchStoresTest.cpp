// The five march stores: the map's marches, the player's own, the
// watchtower's, the embassy's and the war room's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/datas/march/MarchInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/datas/march/MarchWarRoomData.h"

namespace {

using game::MapMarchDataReceiveVo;
using game::UInt64;
using March = std::shared_ptr<MapMarchDataReceiveVo>;

// A march whose id has a high half, so that keys are the full 64-bit decimal text.
March march(uint32_t id, uint32_t troops = 0) {
    // UInt64 takes the low half first and the high half second, so id 7 stands for 1 * 4294967296
    // + 7 = 4294967303.
    auto vo = std::make_shared<MapMarchDataReceiveVo>();
    vo->i64MarchID = UInt64(id, 1);
    // Embassy and war room add this field up in getCurrentNum(), so the tests that check a sum
    // pass troops here and the others leave it at 0.
    vo->nParam3 = troops;
    return vo;
}
std::string key(uint32_t id) {
    // Has to use the same high half as march(). With another one the lookups would miss the
    // records that march() made.
    return UInt64(id, 1).toString();
}
std::vector<std::string> keys(std::initializer_list<uint32_t> ids) {
    std::vector<std::string> out;
    // The ids stay in the order given, so comparing with this list checks the order of a store's
    // list as well as its content.
    for (uint32_t id : ids) out.push_back(key(id));
    return out;
}

class MarchStoresTest : public storetest::StoreTest {
protected:
    // The stores are reached through getInstance() and would outlive a single test. The tests
    // compare whole lists and sums, so each one counts on starting with nothing held.
    storetest::FreshStores<game::MarchInfoData, game::MarchOwnerData, game::MarchTowerData,
                           game::MarchEmbassyData, game::MarchWarRoomData>
        fresh;
};

// What the four stores with an id list share.
template <typename Store>
class OrderedMarchStoreTest : public MarchStoresTest {
protected:
    // Bound when the fixture is built. The base class and its fresh member are constructed before
    // this reference, so it is taken after them.
    Store& store = Store::getInstance();
};
using OrderedStores = ::testing::Types<game::MarchOwnerData, game::MarchTowerData, game::MarchEmbassyData,
                                       game::MarchWarRoomData>;
// Every TYPED_TEST of this suite runs once per store type, so a rule checked there holds for the
// owner, tower, embassy and war room stores alike.
TYPED_TEST_SUITE(OrderedMarchStoreTest, OrderedStores);

TYPED_TEST(OrderedMarchStoreTest, AnIdIsListedOnceAtItsFirstPlaceWhileARecordIsHeld) {
    // The fixture is a template, so its member is a dependent name and has to be reached through
    // this->.
    auto& store = this->store;
    const March first = march(7);
    store.add(march(5));
    store.add(first);
    store.add(march(9));
    const March second = march(7);
    store.add(second);  // the same march again: the new record, the old place
    EXPECT_EQ(store.ids(), keys({5, 7, 9}));
    // Compares shared pointers, not contents: the store must hand out the second object itself,
    // though the list still shows id 7 between 5 and 9.
    EXPECT_EQ(store.getVobyI64March(key(7)), second);

    store.remove(key(7));
    store.remove(key(8));  // not held: nothing changes
    store.remove("7");     // the low half alone is not the key
    EXPECT_EQ(store.ids(), keys({5, 9}));
    EXPECT_EQ(store.getVobyI64March(key(7)), nullptr);
    EXPECT_EQ(store.getVobyI64March(key(8)), nullptr);

    // A null march is ignored: it is not listed and does not disturb the two ids left from before.
    store.add(nullptr);
    EXPECT_EQ(store.ids().size(), 2u);
    store.clear();
    EXPECT_TRUE(store.ids().empty());
    // Clearing has to drop the records along with the ids, or a lookup would still find a march
    // that is no longer listed.
    EXPECT_EQ(store.getVobyI64March(key(5)), nullptr);
}

// Unlike the stores with an id list, this one promises no order, so a test must sort the ids or
// hold a single one before comparing.
TEST_F(MarchStoresTest, TheMapsMarchesAreReplacedWholeAndHaveNoOrder) {
    auto& store = game::MarchInfoData::getInstance();
    store.add(march(3));
    store.add(march(1));
    const March newer = march(3, 40);
    store.add(newer);
    EXPECT_EQ(store.getVobyI64March(key(3)), newer);
    auto ids = store.i64MarchIds();
    // The keys are sorted as text. Here they have the same number of digits, so the text order is
    // also the numeric one.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, keys({1, 3}));

    ids.clear();  // a new list each time
    EXPECT_EQ(store.i64MarchIds().size(), 2u);
    store.remove(key(2));
    store.remove(key(3));
    // Id 2 was never held and its removal changes nothing. With a single id left the comparison
    // needs no sorting.
    EXPECT_EQ(store.i64MarchIds(), keys({1}));
    EXPECT_EQ(store.getVobyI64March(key(3)), nullptr);
}

// update() differs from add() for an id already listed: add() swaps in the new object, while
// update() copies fields into the held one, so whoever keeps a pointer to it sees the change.
TEST_F(MarchStoresTest, AWatchtowerPushForAListedMarchChangesTheListedRecordInPlace) {
    auto& tower = game::MarchTowerData::getInstance();
    const March held = march(4);
    // These four fields, up to sBattleShowTime, must survive the push. The end time of 100 is
    // there to be overwritten.
    held->sWarriorType = 301;
    held->idTargetAlliance = UInt64(55, 0);
    held->i64Param = UInt64(6, 0);
    held->sBattleShowTime = 12;
    held->nEndTime = 100;
    tower.update(held);
    tower.update(march(8));  // a new march is listed as it is

    // The same id 4 makes this a push for the listed march. The 900 troops go into nParam3 and
    // have to arrive in the held record.
    auto newer = march(4, 900);
    newer->sAction = 5;
    newer->sMarchType = 4;
    newer->cMarchState = 1;
    newer->cWithHero = 1;
    newer->sSourcePosX = 10;
    newer->sSourcePosY = 11;
    newer->sTargetPosX = 20;
    newer->sTargetPosY = 21;
    newer->nLookface = 3;
    newer->nStartTime = 150;
    newer->nEndTime = 200;
    newer->nSpeed = 7;
    newer->nParam1 = 1;
    newer->nParam2 = 2;
    newer->i64OwnerID = UInt64(77, 0);
    newer->nAllianceID = 12;
    newer->nServerGroup = 3;
    newer->sUserName = "Ulrike";
    newer->sAllianceAbbr = "NOR";
    // The last four values differ from those in the held record, so copying any of them by mistake
    // would show in the checks at the end.
    newer->sWarriorType = 999;
    newer->idTargetAlliance = UInt64(66, 0);
    newer->i64Param = UInt64(9, 0);
    newer->sBattleShowTime = 99;
    tower.update(newer);

    EXPECT_EQ(tower.ids(), keys({4, 8}));
    // Pointer identity again. The field checks below read through held, so they say something
    // about the store only if it still hands out this object.
    ASSERT_EQ(tower.getVobyI64March(key(4)), held) << "the views' record is kept";
    EXPECT_EQ(held->sAction, 5u);
    EXPECT_EQ(held->sMarchType, 4u);
    EXPECT_EQ(held->cMarchState, 1u);
    EXPECT_EQ(held->cWithHero, 1u);
    // 10 + 11 + 20 + 21 = 62, the four coordinates of the push.
    EXPECT_EQ(held->sSourcePosX + held->sSourcePosY + held->sTargetPosX + held->sTargetPosY, 62u);
    EXPECT_EQ(held->nLookface, 3u);
    EXPECT_EQ(held->nStartTime, 150u);
    EXPECT_EQ(held->nEndTime, 200u);
    EXPECT_EQ(held->nSpeed, 7u);
    EXPECT_EQ(held->nParam1 + held->nParam2, 3u);
    EXPECT_EQ(held->nParam3, 900u);
    EXPECT_EQ(held->i64OwnerID, UInt64(77, 0));
    EXPECT_EQ(held->nAllianceID, 12u);
    EXPECT_EQ(held->nServerGroup, 3u);
    EXPECT_EQ(held->sUserName, "Ulrike");
    EXPECT_EQ(held->sAllianceAbbr, "NOR");
    // As first received.
    EXPECT_EQ(held->sWarriorType, 301u);
    EXPECT_EQ(held->idTargetAlliance, UInt64(55, 0));
    EXPECT_EQ(held->i64Param, UInt64(6, 0));
    EXPECT_EQ(held->sBattleShowTime, 12u);
}

// The owner and tower lists give row positions counted from 0, whatever the ids are. The embassy
// and war room lists give the march ids as decimal text.
TEST_F(MarchStoresTest, TheRowListsArePositionsForTheQueueAndIdsForTheEmbassyAndTheWarRoom) {
    auto& owner = game::MarchOwnerData::getInstance();
    auto& tower = game::MarchTowerData::getInstance();
    auto& embassy = game::MarchEmbassyData::getInstance();
    auto& warRoom = game::MarchWarRoomData::getInstance();
    EXPECT_TRUE(owner.getArmyMarchList().empty());
    EXPECT_EQ(embassy.getCurrentNum(), 0u);
    // The ids are deliberately unsorted, so an expected 30, 10, 20 can come from the order of
    // adding and not from sorting.
    for (uint32_t id : {30u, 10u, 20u}) {
        owner.add(march(id));
        tower.add(march(id));
        embassy.add(march(id, id * 100));
        warRoom.add(march(id, id));
    }
    EXPECT_EQ(owner.getArmyMarchList(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(tower.getArmyMarchList(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(embassy.getArmyMarchList(), keys({30, 10, 20}));
    EXPECT_EQ(warRoom.getArmyMarchList(), keys({30, 10, 20}));
    // The embassy was given 100 troops per id number, 3000 + 1000 + 2000 = 6000. The war room was
    // given the id itself, 30 + 10 + 20 = 60.
    EXPECT_EQ(embassy.getCurrentNum(), 6000u);
    EXPECT_EQ(warRoom.getCurrentNum(), 60u);

    // A new list of the server's: begin empties, data adds, end only notifies.
    embassy.clear();
    EXPECT_TRUE(embassy.getArmyMarchList().empty());
    EXPECT_EQ(embassy.getCurrentNum(), 0u);
    // The stationed troops are summed as an unsigned 32-bit count.
    embassy.add(march(1, 0xFFFFFFF0u));
    embassy.add(march(2, 0x20u));
    // 0xFFFFFFF0 + 0x20 is 0x100000010. The carry out of 32 bits is lost and 0x10, or 16, remains.
    EXPECT_EQ(embassy.getCurrentNum(), 0x10u);
}

TEST_F(MarchStoresTest, LogoutEmptiesEveryMarchStore) {
    auto& info = game::MarchInfoData::getInstance();
    auto& owner = game::MarchOwnerData::getInstance();
    auto& tower = game::MarchTowerData::getInstance();
    auto& embassy = game::MarchEmbassyData::getInstance();
    auto& warRoom = game::MarchWarRoomData::getInstance();
    info.add(march(1));
    owner.add(march(2));
    tower.add(march(3));
    embassy.add(march(4, 50));
    warRoom.add(march(5, 60));
    // Declared as a vector and not as a reference, so it is a copy that emptying the store cannot
    // reach.
    const std::vector<std::string> before = owner.ids();

    storetest::logout();

    EXPECT_TRUE(info.i64MarchIds().empty());
    EXPECT_EQ(info.getVobyI64March(key(1)), nullptr);
    EXPECT_TRUE(owner.ids().empty());
    EXPECT_EQ(owner.getVobyI64March(key(2)), nullptr);
    EXPECT_TRUE(tower.ids().empty());
    EXPECT_TRUE(embassy.ids().empty());
    // The sum has to fall back to 0 with the list, otherwise the 50 troops added above would be
    // counted for the next account.
    EXPECT_EQ(embassy.getCurrentNum(), 0u);
    EXPECT_TRUE(warRoom.ids().empty());
    EXPECT_EQ(before, keys({2})) << "a copy taken before keeps its content";
}

}  // namespace
