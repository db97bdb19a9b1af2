// The bookmarks and the kingdom list with the cross-kingdom war.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/CountryData.h"
#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/data/datas/map/ServerListData.h"

namespace {

using game::PosCollectData;
using game::PosCollectInfoVo;
using game::ServerListData;
using game::ServerListVo;
using game::UInt64;

// Covers two kinds of map store. Bookmarks live in one dictionary by key, with a separate key list
// for each kind, so each update or removal has to keep both in step. Kingdoms are held as copies
// in two lists, the general one and the one at war, and the winner and the right to fight are
// worked out from the war list. The helpers turn records into bare keys or group numbers, so a
// test can compare order in one line.
std::shared_ptr<PosCollectInfoVo> bookmark(uint32_t key, uint32_t type) {
    auto vo = std::make_shared<PosCollectInfoVo>();
    vo->i64Key = UInt64(key, 4);
    vo->nType = type;
    return vo;
}
// Uses the same second half, 4, as the bookmark builder. With another value the strings would not
// match the stored keys.
std::string key(uint32_t id) {
    return UInt64(id, 4).toString();
}
std::vector<std::string> keys(std::initializer_list<uint32_t> ids) {
    std::vector<std::string> out;
    for (uint32_t id : ids) out.push_back(key(id));
    return out;
}

// The points are given as one 64-bit value, so a test can go beyond 32 bits.
ServerListVo kingdom(uint32_t group, uint64_t points = 0, const std::string& king = "") {
    ServerListVo vo;
    vo.nServerGroup = group;
    vo.i64Param = UInt64::fromValue(points);
    vo.szKingName = king;
    return vo;
}
std::vector<uint32_t> groups(const std::vector<ServerListVo>& list) {
    std::vector<uint32_t> out;
    for (const auto& vo : list) out.push_back(vo.nServerGroup);
    return out;
}

class MapSideStoresTest : public storetest::StoreTest {
protected:
    // Declared first, so it is built before the two references below are taken.
    storetest::FreshStores<PosCollectData, ServerListData, game::CountryData> fresh;
    PosCollectData& bookmarks = PosCollectData::getInstance();
    ServerListData& kingdoms = ServerListData::getInstance();
};

TEST_F(MapSideStoresTest, BookmarksAreListedByKindOverOneDictionary) {
    bookmarks.updateFriend(bookmark(1, 1));
    bookmarks.updateEnemy(bookmark(2, 2));
    bookmarks.updateOther(bookmark(3, 3));
    bookmarks.updateFriend(bookmark(4, 1));
    // A second object with the same key replaces the first in the dictionary, but the key keeps
    // its place and the total stays 4.
    const auto again = bookmark(1, 1);
    bookmarks.updateFriend(again);
    EXPECT_EQ(bookmarks.listFriend(), keys({1, 4}));
    EXPECT_EQ(bookmarks.listEnemy(), keys({2}));
    EXPECT_EQ(bookmarks.listOther(), keys({3}));
    EXPECT_EQ(bookmarks.totalCollectNum(), 4u);
    EXPECT_EQ(bookmarks.getOne(key(1)), again);
    EXPECT_EQ(bookmarks.getOne(key(9)), nullptr);

    // Removal from a list that does not hold the key changes nothing.
    bookmarks.removeEnemy(UInt64(1, 4));
    EXPECT_EQ(bookmarks.getOne(key(1)), again);
    // Removal from the right list also drops the dictionary entry. The attempt through the enemy
    // list above left both alone.
    bookmarks.removeFriend(UInt64(1, 4));
    EXPECT_EQ(bookmarks.listFriend(), keys({4}));
    EXPECT_EQ(bookmarks.getOne(key(1)), nullptr);
    EXPECT_EQ(bookmarks.totalCollectNum(), 3u);
}

TEST_F(MapSideStoresTest, ABookmarkChangedToAnotherKindMovesToTheEndOfItsNewList) {
    const auto changed = bookmark(1, 1);
    bookmarks.updateFriend(changed);
    bookmarks.updateFriend(bookmark(5, 1));
    bookmarks.updateEnemy(bookmark(6, 2));
    // As the change reply does: refill the held record, take it out of every
    // list, then file it under its new kind.
    auto held = bookmarks.getOne(key(1));
    ASSERT_EQ(held, changed);
    // The kind changes before the removals, so the record no longer says which list holds it. That
    // is why all three lists are tried.
    held->nType = 2;
    held->szText = "Raiders";
    // This drops the store's entry, but the shared pointer here keeps the record alive until it is
    // filed again.
    bookmarks.removeFriend(held->i64Key);
    bookmarks.removeEnemy(held->i64Key);
    bookmarks.removeOther(held->i64Key);
    // Filing puts the key back in the dictionary and at the end of the enemy list, after 6.
    bookmarks.updateEnemy(held);
    EXPECT_EQ(bookmarks.listFriend(), keys({5}));
    EXPECT_EQ(bookmarks.listEnemy(), keys({6, 1}));
    EXPECT_EQ(bookmarks.getOne(key(1)), changed);
    EXPECT_EQ(bookmarks.getOne(key(1))->szText, "Raiders");
}

TEST_F(MapSideStoresTest, LogoutEmptiesTheBookmarksAndForgetsTheyWereAskedFor) {
    bookmarks.updateFriend(bookmark(1, 1));
    bookmarks.updateOther(bookmark(2, 3));
    bookmarks.isInitQuery = true;
    storetest::logout();
    EXPECT_EQ(bookmarks.totalCollectNum(), 0u);
    EXPECT_EQ(bookmarks.getOne(key(1)), nullptr);
    EXPECT_FALSE(bookmarks.isInitQuery) << "the next login's window asks again";
}

TEST_F(MapSideStoresTest, TheKingdomListAddsDeletesAndReplacesByKingdom) {
    kingdoms.add(kingdom(1, 0, "Ansgar"));
    kingdoms.add(kingdom(2));
    kingdoms.add(kingdom(1, 0, "Berit"));  // listed: the listed record stays
    EXPECT_EQ(groups(kingdoms.getList()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(kingdoms.getList()[0].szKingName, "Ansgar");

    // Unlike add, update overwrites a listed kingdom and ignores an unlisted one, so the two calls
    // are not interchangeable.
    kingdoms.update(kingdom(1, 0, "Berit"));
    kingdoms.update(kingdom(3));  // not listed: nothing appended
    EXPECT_EQ(groups(kingdoms.getList()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(kingdoms.getList()[0].szKingName, "Berit");

    // Kingdoms are matched by group number alone: this record has no king name, yet it removes the
    // one of Berit.
    kingdoms.del(kingdom(1));
    kingdoms.del(kingdom(7));
    EXPECT_EQ(groups(kingdoms.getList()), (std::vector<uint32_t>{2}));

    kingdoms.addKVK(kingdom(5, 10));
    kingdoms.addKVK(kingdom(6, 20));
    kingdoms.addKVK(kingdom(5, 30));  // replaced in its place
    EXPECT_EQ(groups(kingdoms.getKvKList()), (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(kingdoms.getKvKList()[0].i64Param.value(), 30u);
    kingdoms.delKvK(kingdom(5));
    EXPECT_EQ(groups(kingdoms.getKvKList()), (std::vector<uint32_t>{6}));

    kingdoms.clear();
    EXPECT_TRUE(kingdoms.getList().empty());
    EXPECT_TRUE(kingdoms.getKvKList().empty());
}

TEST_F(MapSideStoresTest, TheWinnerIsTheOneKingdomWithTheMostPoints) {
    struct Case {
        std::vector<uint64_t> points;  // of kingdoms 1, 2, 3 ...
        std::vector<uint32_t> wins;
    };
    // The answer 2 marks the winner and is not a kingdom number: in the row 7, 5, 5 kingdom 1 gets
    // it. A tie for the top leaves everyone at 0, while a tie below the top does not matter. In
    // the last row a single point decides at a size beyond 32 bits.
    const std::vector<Case> cases = {
        {{5, 3, 5}, {0, 0, 0}}, {{0, 5}, {0, 2}},
        {{0, 0}, {0, 0}},       {{5, 5, 7}, {0, 0, 2}},
        {{7, 5, 5}, {2, 0, 0}}, {{uint64_t{1} << 40, (uint64_t{1} << 40) + 1}, {0, 2}},  // all 64 bits count
    };
    for (const Case& c : cases) {
        // Without this, kingdom 3 would keep its 5 points from the first row and tie with kingdom
        // 2 in the second.
        kingdoms.clear();
        for (size_t i = 0; i < c.points.size(); ++i)
            kingdoms.addKVK(kingdom(static_cast<uint32_t>(i + 1), c.points[i]));
        for (size_t i = 0; i < c.wins.size(); ++i)
            EXPECT_EQ(kingdoms.getWin(static_cast<uint32_t>(i + 1)), c.wins[i])
                << "kingdom " << i + 1 << " of " << ::testing::PrintToString(c.points);
    }
}

TEST_F(MapSideStoresTest, FightingIsOpenOnlyOnAKingdomAtWarWhileTheWarFights) {
    struct Case {
        uint32_t state, onView;
        bool cannotFight;
    };
    kingdoms.addKVK(kingdom(5));
    kingdoms.addKVK(kingdom(6));
    // Fighting needs both state 3 and a viewed kingdom from the war list. Kingdom 7 fails the
    // second condition, and states 2 and 0 fail the first even on kingdom 5.
    const Case cases[] = {{3, 5, false}, {3, 6, false}, {3, 7, true}, {2, 5, true}, {0, 5, true}};
    for (const Case& c : cases) {
        kingdoms.state = c.state;
        game::CountryData::getInstance().curServerGroup = c.onView;
        EXPECT_EQ(kingdoms.cannotFight(), c.cannotFight) << c.state << " on " << c.onView;
    }
}

TEST_F(MapSideStoresTest, LogoutEmptiesTheKingdomsAndForgetsTheWarButNotTheOpenPanel) {
    kingdoms.add(kingdom(1));
    kingdoms.addKVK(kingdom(5, 9));
    // Every field gets a value other than its reset one, so the checks after logout tell a cleared
    // field from one left alone.
    kingdoms.state = 3;
    kingdoms.leftTime = 1700000000;
    kingdoms.canNoFei = true;
    kingdoms.needUpdate = true;
    storetest::logout();
    EXPECT_TRUE(kingdoms.getList().empty());
    EXPECT_TRUE(kingdoms.getKvKList().empty());
    EXPECT_EQ(kingdoms.state, 0u);
    EXPECT_EQ(kingdoms.leftTime, 0u);
    EXPECT_FALSE(kingdoms.canNoFei);
    EXPECT_TRUE(kingdoms.needUpdate) << "the panels' own flag";
}

}  // namespace
