// The rallies, bookmarks, watchtower detail and rebel levels: their begin,
// member and end frames, where each entry is filed, the toasts and who
// hears of it.

#include <memory>
#include <string>

#include "game/data/CityData.h"
#include "game/module/map/country/logic/PosCollectNetLogic.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/country/net/PosCollectInfo.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/module/warRoom/net/WarMass.h"
#include "game/module/watchTower/net/WatchMarchDetail.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/support/LoopbackGameConnection.h"

namespace {

using game::UInt64;
using maptest::Bytes;
using maptest::WireBytes;

// The rally tests compare with the literals "Ana" and "YZ", so a change here needs the same change
// there.
const std::string ATTACKER_TAG = "WX", DEFENDER_TAG = "YZ", ATTACKER = "Ana", DEFENDER = "Bo";

// A 5214 frame: one rally per entry, named by its id and carrying a troop count.
Bytes rallies(uint32_t action, uint32_t param1, uint32_t headRally,
              const std::vector<std::pair<uint32_t, uint32_t>>& entries, uint32_t result = 0) {
    // A refusal ends at its result.
    if (result != 0) return WireBytes().u16(action).u8(result);
    // headRally fills the head's own idRally, which the update notice (action 6) and the removal
    // (action 5) use with no entries at all. param1 matters to the list pages and the added rally,
    // where it tells the side.
    game::WarMassReceiveVo frame;
    frame.sAction = action;
    frame.cNum = static_cast<uint32_t>(entries.size());
    frame.nParam1 = param1;
    frame.idRally = UInt64(headRally, 0);
    for (auto [id, troops] : entries) {
        auto rally = std::make_shared<game::WarMassVo>();
        // The first argument of UInt64 is the low word, so UInt64(1, 0) is found in the store
        // under the key "1".
        rally->idRally = UInt64(id, 0);
        rally->idAtker = UInt64(500, 0);
        rally->idDefer = UInt64(600, 0);
        // Four different coordinates, so that a swapped pair would be noticed; the list test
        // checks the last one.
        rally->sAtkerPosX = 1;
        rally->sAtkerPosY = 2;
        rally->sDeferPosX = 3;
        rally->sDeferPosY = 4;
        rally->nCanRallyArmyNum = 1000;
        rally->nHadRallyArmyNum = troops;
        rally->szAtkerAllianceInitasc = ATTACKER_TAG;
        rally->szDeferAllianceInitasc = DEFENDER_TAG;
        rally->szAtkerName = ATTACKER;
        rally->szDeferName = DEFENDER;
        frame.stRallyDetail.push_back(rally);
    }
    return game::FieldsWrite::bytesOf(frame);
}

// A 5240 answer of those (id, level) entries.
Bytes rebels(uint32_t result, const std::vector<game::RebelArmyVo>& levels) {
    // Unlike rallies() and bookmarks(), a refused answer built here still carries its entries.
    // That lets a test show that the reader ignores them.
    game::RebelArmyReceiveVo answer;
    answer.sAction = 1;
    answer.sResult = result;
    answer.stMsg = levels;
    answer.sCount = static_cast<uint32_t>(levels.size());
    return game::FieldsWrite::bytesOf(answer);
}

// A 5226 frame: at most 40 bookmarks, and one bookmark per entry (key, kind, label) at the cell 10, 20.
Bytes bookmarks(uint32_t action, uint32_t endFlag,
                const std::vector<std::tuple<uint32_t, uint32_t, std::string>>& entries,
                uint32_t result = 0) {
    // Action and result are written by hand because the fields of PosCollectReceiveVo start behind
    // them. A refusal is just these 4 bytes, without the most allowed, the end flag or a count.
    Bytes body = WireBytes().u16(action).u16(result);
    if (result != 0) return body;
    game::PosCollectReceiveVo vo;
    vo.nMaxCount = 40;
    vo.sEndFlag = endFlag;
    for (const auto& [key, kind, label] : entries)
        vo.stPos.push_back({.i64Key = UInt64(key, 0),
                            .sPosX = 10,
                            .sPosY = 20,
                            .nServerGroup = 1,
                            .nType = kind,
                            .szText = label});
    const Bytes fields = game::FieldsWrite::bytesOf(vo);
    body.insert(body.end(), fields.begin(), fields.end());
    return body;
}

// The accessors ask for the instance on each call and keep no reference, because the fixture makes
// the stores afresh.
class MapListMessagesTest : public maptest::MapMessagesTest {
protected:
    static game::WarMassData& rallyStore() { return game::WarMassData::getInstance(); }
    static game::PosCollectData& marks() { return game::PosCollectData::getInstance(); }
    using Ids = std::vector<std::string>;
};

// Action 7 begins a list, 8 brings a page and 9 ends it. The param1 of a page picks where its
// rallies go: 1 is the attack list, 2 the defence list, and 3 matches neither. The pages tell
// nobody; the end frame tells IWarRoom once.
TEST_F(MapListMessagesTest, ARallyListFilesByItsListAndTellsOnceAtItsEnd) {
    // The text after the action is there to show that a begin frame is accepted whatever follows;
    // the log check at the end covers it.
    receive(5214, WireBytes().u16(7).raw("whatever follows"));
    receive(5214, rallies(8, 1, 0, {{1, 10}, {2, 20}}));
    receive(5214, rallies(8, 2, 0, {{3, 30}}));
    receive(5214, rallies(8, 3, 0, {{4, 40}}));  // no such list: filed nowhere
    EXPECT_TRUE(calls.empty());
    receive(5214, rallies(9, 0, 0, {}));
    EXPECT_EQ(rallyStore().listArt(), (Ids{"1", "2"}));
    EXPECT_EQ(rallyStore().listDef(), (Ids{"3"}));
    EXPECT_EQ(rallyStore().getVo("4"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"IWarRoom"}));
    auto first = rallyStore().getVo("1");
    EXPECT_EQ(first->nHadRallyArmyNum, 10u);
    EXPECT_EQ(first->szAtkerName, "Ana");
    EXPECT_EQ(first->szDeferAllianceInitasc, "YZ");
    EXPECT_EQ(first->sDeferPosY, 4u);
    EXPECT_FALSE(log.contains("[ERROR]"));
}

// Here param1 picks only the toast: 1 gives "Rally started" and 2 "Defence started", yet both
// rallies land in listArt. Unlike the list pages, each of these frames tells IWarRoom at once.
TEST_F(MapListMessagesTest, AnAddedRallyToastsByItsSideAndIsFiledAsAnAttack) {
    receive(5214, rallies(4, 1, 0, {{1, 10}}));
    receive(5214, rallies(4, 2, 0, {{2, 10}}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Rally started", "Defence started"}));
    EXPECT_EQ(rallyStore().listArt(), (Ids{"1", "2"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"IWarRoom", "IWarRoom"}));
}

TEST_F(MapListMessagesTest, AnUpdateAsksForTheRallyWhoseAnswerRefreshesItInPlace) {
    // The connection has to be there before the update notice arrives, as the reader answers that
    // notice by sending a request.
    nettest::LoopbackGameConnection server;
    receive(5214, rallies(8, 1, 0, {{77, 10}}));
    auto held = rallyStore().getVo("77");
    receive(5214, rallies(6, 0, 77, {}));
    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    // The request is action 10 with a head that is zero up to the id of the rally asked for. The
    // last argument is the frame's number on the connection, 0 for the first one sent.
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(nettest::clientFrame(
                                           5214, WireBytes().u16(10).u8(0).u8(0).zeros(16).u64(77, 0), 0)));
    receive(5214, rallies(11, 0, 77, {{77, 55}, {78, 5}}));
    // Comparing the pointers shows that the stored object was refilled and not exchanged, so
    // whoever holds it sees the count go from 10 to 55.
    EXPECT_EQ(rallyStore().getVo("77"), held);
    EXPECT_EQ(held->nHadRallyArmyNum, 55u);
    EXPECT_EQ(rallyStore().getVo("78"), nullptr);  // not stored before: dropped
    EXPECT_EQ(calls, (std::vector<std::string>{"IWarRoom"}));
    // An answer to the attack query refreshes only what is stored.
    receive(5214, rallies(1, 0, 0, {{79, 5}}));
    EXPECT_EQ(rallyStore().getVo("79"), nullptr);
}

TEST_F(MapListMessagesTest, ARemovalDropsTheRallyFromItsListAndARefusalChangesNothing) {
    receive(5214, rallies(8, 1, 0, {{1, 10}, {2, 10}}));
    // Action 2 files its unknown entry as a defence with param1 left at 0, whereas the answer to
    // action 1 in the test above drops an unknown one.
    receive(5214, rallies(2, 0, 0, {{5, 10}}));
    receive(5214, rallies(5, 0, 1, {}));
    EXPECT_EQ(rallyStore().listArt(), (Ids{"2"}));
    EXPECT_EQ(rallyStore().listDef(), (Ids{"5"}));
    EXPECT_EQ(rallyStore().getVo("1"), nullptr);
    receive(5214, rallies(5, 0, 9, {}));  // held nowhere: still told
    // Both calls come from the two removals; neither the list page nor the action 2 frame adds
    // one.
    EXPECT_EQ(calls, (std::vector<std::string>{"IWarRoom", "IWarRoom"}));
    // Cleared so that the empty check below speaks for the refusal alone. Result 4 finds its text
    // under protocol5214 in the fixture's languageXml().
    calls.clear();
    receive(5214, rallies(8, 1, 0, {}, 4));
    EXPECT_EQ(errorShown(), "Rally refused");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapListMessagesTest, ABookmarkListInTwoFramesTellsOnceAndMarksTheListReceived) {
    // The most allowed is stored on the player, so the last check needs one to read it from.
    game::CityData::player = std::make_shared<game::PlayerVo>();
    // The end flag is 0, so more is to come: the entries are kept, but isInitQuery stays false and
    // nobody is told until the frame with flag 1.
    receive(5226, bookmarks(3, 0, {{1, 1, "home"}, {2, 2, "foe"}}));
    EXPECT_FALSE(marks().isInitQuery);
    EXPECT_TRUE(calls.empty());
    receive(5226, bookmarks(3, 1, {{3, 3, "lake"}, {4, 7, "odd"}}));
    EXPECT_TRUE(marks().isInitQuery);
    EXPECT_EQ(calls, (std::vector<std::string>{"IPosCollect"}));
    EXPECT_EQ(marks().listFriend(), (Ids{"1"}));
    EXPECT_EQ(marks().listEnemy(), (Ids{"2"}));
    EXPECT_EQ(marks().listOther(), (Ids{"3"}));
    // Kinds 1, 2 and 3 are friend, enemy and other. Kind 7 fits no list, and its bookmark is not
    // kept at all.
    EXPECT_EQ(marks().getOne("4"), nullptr);
    EXPECT_EQ(marks().getOne("3")->szText, "lake");
    EXPECT_EQ(game::CityData::player->posCollectMaxCount, 40u);
}

TEST_F(MapListMessagesTest, AddEditAndDeleteOfBookmarks) {
    receive(5226, bookmarks(1, 0, {{1, 1, "home"}}));
    receive(5226, bookmarks(1, 0, {{2, 1, "mine"}}));
    EXPECT_TRUE(calls.empty());  // an add tells no list
    // Held across the edit below, to show that an edit changes the stored object itself even when
    // it moves to another list.
    auto held = marks().getOne("1");
    // Friend to enemy; an edit keeping the kind moves to the end of its list.
    receive(5226, bookmarks(4, 0, {{1, 2, "foe"}}));
    EXPECT_EQ(marks().listFriend(), (Ids{"2"}));
    EXPECT_EQ(marks().listEnemy(), (Ids{"1"}));
    EXPECT_EQ(marks().getOne("1"), held);
    EXPECT_EQ(held->szText, "foe");
    receive(5226, bookmarks(1, 0, {{3, 1, "farm"}}));
    receive(5226, bookmarks(4, 0, {{2, 1, "mine2"}}));
    // The friends were 2 then 3; editing 2 without changing its kind takes it out and appends it,
    // giving 3, 2.
    EXPECT_EQ(marks().listFriend(), (Ids{"3", "2"}));
    // A deletion goes by the key alone: the entry says kind 0 with no label, and bookmark 3 still
    // leaves the friend list.
    receive(5226, bookmarks(2, 0, {{3, 0, ""}}));
    EXPECT_EQ(marks().listFriend(), (Ids{"2"}));
    EXPECT_EQ(marks().getOne("3"), nullptr);
    EXPECT_EQ(marks().listEnemy(), (Ids{"1"}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Bookmark added", "Bookmark added", "Bookmark changed",
                                                  "Bookmark added", "Bookmark changed", "Bookmark deleted"}));
    // Six changes but three calls: two edits and one deletion. The three adds only show a toast.
    EXPECT_EQ(calls, (std::vector<std::string>{"IPosCollect", "IPosCollect", "IPosCollect"}));
    // A refusal stores nothing, the most allowed included.
    game::CityData::player = std::make_shared<game::PlayerVo>();
    // 7 differs from the 40 that bookmarks() sends on success, so an overwritten value would be
    // seen.
    game::CityData::player->posCollectMaxCount = 7;
    receive(5226, bookmarks(1, 0, {}, 5));
    EXPECT_EQ(errorShown(), "Bookmarks full");
    EXPECT_EQ(game::CityData::player->posCollectMaxCount, 7u);
}

// All four requests share a 16-byte head whose last 16 bits count the entries; the query stops
// there. An add sends a zero key, a removal only the key, and an update the key, kind and label
// with the position left zero.
TEST_F(MapListMessagesTest, TheBookmarkRequestsCarryOneEntryOrNone) {
    nettest::LoopbackGameConnection server;
    game::PosCollectNetLogic::addPos({10, 20}, "home", 3, 2);
    game::PosCollectNetLogic::removePos(UInt64(9, 1));
    game::PosCollectNetLogic::queryPos();
    game::PosCollectNetLogic::updatePos(UInt64(9, 1), 2, "foe");
    auto frames = server.frames(4);
    ASSERT_EQ(frames.size(), 4u);
    const Bytes bodies[] = {
        WireBytes().u16(1).u16(0).u32(3).u32(0).u16(0).u16(1).u64(0, 0).u16(10).u16(20).u16(2).u16(0).text(
            "home", 32),
        WireBytes().u16(2).u16(0).u32(0).u32(0).u16(0).u16(1).u64(9, 1).zeros(8).zeros(32),
        WireBytes().u16(3).u16(0).u32(0).u32(0).u16(0).u16(0),
        WireBytes().u16(4).u16(0).u32(0).u32(0).u16(0).u16(1).u64(9, 1).zeros(6).u16(2).text("foe", 32),
    };
    // Index i is also the frame number that clientFrame needs, since the four requests go out in
    // order on a new connection.
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(nettest::hex(frames[i]), nettest::hex(nettest::clientFrame(5226, bodies[i], i))) << i;
}

TEST_F(MapListMessagesTest, TheWatchtowerDetailReplacesTheHeldOne) {
    game::WatchMarchDetailReceiveVo detailFrame;
    detailFrame.idMarch = UInt64(12, 0);
    detailFrame.nWarriorType = 3;
    detailFrame.nWarriorStar = 2;
    detailFrame.nWarriorLev = 10;
    // "#*#" stands for an empty text on the wire: the reader stores "" for it, as the checks below
    // show.
    detailFrame.sMarchInfo = "#*#";
    detailFrame.sTechInfo = "#*#";
    receive(5227, game::FieldsWrite::bytesOf(detailFrame));
    auto detail = game::WatchTowerListData::getInstance().watchVo();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->sMarchInfo, "");
    EXPECT_EQ(detail->sTechInfo, "");
    // This frame is written by hand so that it can list three texts. The first two fill sMarchInfo
    // and sTechInfo; the third, "x", has to be passed over without disturbing them.
    receive(
        5227,
        WireBytes().u64(13, 0).u32(4).u32(5).u32(6).u8(3).u16(6).raw("1001_5").u16(4).raw("7_2&").u16(1).raw(
            "x"));
    // The held object is refilled in place, so the earlier pointer shows the new march.
    EXPECT_EQ(game::WatchTowerListData::getInstance().watchVo(), detail);
    EXPECT_EQ(detail->idMarch, UInt64(13, 0));
    EXPECT_EQ(detail->nWarriorLev, 6u);
    EXPECT_EQ(detail->sMarchInfo, "1001_5");
    EXPECT_EQ(detail->sTechInfo, "7_2&");
    EXPECT_EQ(calls, (std::vector<std::string>{"IWatchTowerDetail", "IWatchTowerDetail"}));
}

TEST_F(MapListMessagesTest, RebelLevelsAndARefusedAnswerThatChangesNothing) {
    // Only the action, with no result or count: accepted as an answer with no levels.
    receive(5240, WireBytes().u16(1));
    EXPECT_TRUE(game::RebelArmyData::getInstance().list().empty());
    // Both entries have id 3, so the later one replaces the earlier: one entry remains, at level
    // 7.
    receive(5240, rebels(0, {{.nID = 3, .nLev = 5}, {.nID = 3, .nLev = 7}}));
    ASSERT_EQ(game::RebelArmyData::getInstance().list().size(), 1u);
    EXPECT_EQ(game::RebelArmyData::getInstance().getNowLevel(), 7u);
    receive(5240, rebels(2, {{.nID = 3, .nLev = 9}}));
    EXPECT_EQ(game::RebelArmyData::getInstance().getNowLevel(), 7u);
    // Three frames arrived, but only two calls were made.
    EXPECT_EQ(calls, (std::vector<std::string>{"IRebelArmy", "IRebelArmy"}));
}

}  // namespace
