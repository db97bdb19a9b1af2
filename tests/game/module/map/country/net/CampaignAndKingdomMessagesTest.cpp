// The campaign's stage states and battle results, and the kingdom list and
// ranking: frames of one answer, what the stores keep and who hears when.

#include <memory>

#include "game/data/vo/checkPoint/CheckPointWarReceiveVo.h"
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/world/logic/WorldListNetLogic.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/noob/NoobStandIn.h"
#include "game/module/noob/data/NoobData.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/MessageRows.h"

namespace {

using maptest::Bytes;
using maptest::WireBytes;

// A 5231 frame with stage entries (id, fights, passed).
Bytes stages(uint32_t action, const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>& entries,
             uint32_t result = 0) {
    // An answer with an error result consists of the header alone; the entries passed in are not
    // written.
    if (result != 0) return nettest::header(action, result);
    game::CheckPointReceiveVo vo;
    for (auto [id, fights, passed] : entries)
        vo.nPassData.push_back(std::make_shared<game::CheckPointPassVo>(
            game::CheckPointPassVo{.nPassID = id, .nFightCount = fights, .sPassed = passed}));
    return nettest::replyOf(action, result, vo);
}

// A 5232 battle result: the stage, the time, the outcome and the losses.
Bytes battle(uint32_t stage, uint32_t time, uint32_t outcome, uint32_t lost = 0) {
    // Each side gets four army entries with the same loss, so a side's total is four times `lost`:
    // 5 becomes 20. The stage and the time together form the key under which the result is later
    // found, as in "1001&50".
    game::CheckPointWarReceiveVo war;
    war.sResult = outcome;
    war.idWarrior = game::UInt64(31, 0);
    war.nPassType = stage;
    war.nFightTime = time;
    war.nPosX = 40;
    war.nPosY = 50;
    for (auto* side : {&war.stUserArmy, &war.stBossArmy})
        for (uint32_t i = 0; i < 4; ++i) (*side)[i] = {.nArmyID = 1001 + i, .nOldNum = 100, .nDeadNum = lost};
    war.stItemInfo = {{.idItemType = 400001, .nAmount = 2}};
    // The number of items in the list above.
    war.nNum = 1;
    return game::FieldsWrite::bytesOf(war);
}

// A 5230 frame: phase 3, `nParam1`, the end flag and kingdoms (number, king's name).
Bytes kingdoms(uint32_t action, uint32_t endFlag, const std::vector<std::pair<uint32_t, std::string>>& list,
               uint32_t param1 = 1) {
    static const std::string address = "10.0.0.2";
    game::ServerListReceiveVo frame;
    frame.sAction = action;
    frame.nState = 3;
    frame.nLeftTime = 1767225600;
    // This field decides canNoFei in the tests below: 1 sets it, 2 clears it.
    frame.nParam1 = param1;
    frame.nEndFlag = endFlag;
    for (const auto& [number, king] : list) {
        game::ServerListVo kingdom;
        kingdom.nServerGroup = number;
        kingdom.nState = 2;
        kingdom.szKingName = king;
        kingdom.szLoginIP = address;
        kingdom.nLoginPort = 9001;
        frame.stList.push_back(kingdom);
    }
    // Counted after the loop, so the number always fits the kingdoms in the frame.
    frame.nNum = static_cast<uint32_t>(frame.stList.size());
    return game::FieldsWrite::bytesOf(frame);
}

// Builds one ranking frame from (kingdom, score) pairs. The player's own score is the same in
// every frame, which lets a test see that it is taken over rather than added up.
Bytes scores(uint32_t endFlag, const std::vector<std::pair<uint32_t, uint32_t>>& list) {
    game::ServerGroupScoreReceiveVo frame;
    frame.sAction = 1;
    frame.nMyScore = 888888;
    frame.nEndFlag = endFlag;
    for (auto [kingdom, score] : list)
        frame.stMsg.push_back({.nServerGroup = int32_t(kingdom), .nScore = int32_t(score)});
    frame.sCount = static_cast<uint32_t>(frame.stMsg.size());
    return game::FieldsWrite::bytesOf(frame);
}

// Adds the tutorial state to what the base fixture prepares. The base is set up first and torn
// down last, so this class's own resets run while the base's setup still stands.
class CampaignAndKingdomMessagesTest : public maptest::MapMessagesTest {
protected:
    void SetUp() override {
        MapMessagesTest::SetUp();
        game::NoobData::resetForTests();
    }
    void TearDown() override {
        game::NoobData::resetForTests();
        game::CountryData::resetForTests();
        MapMessagesTest::TearDown();
    }
    static game::CheckPointData& campaign() { return game::CheckPointData::getInstance(); }
    static game::ServerListData& kingdomStore() { return game::ServerListData::getInstance(); }
    // Keeps the order of the list, so comparing the result also checks the order in which the
    // store holds the kingdoms.
    static std::vector<uint32_t> numbers(const std::vector<game::ServerListVo>& list) {
        std::vector<uint32_t> out;
        for (const auto& vo : list) out.push_back(vo.nServerGroup);
        return out;
    }
};

// Action 4 carries part of the list and action 5 ends it, even with no entries of its own. Until
// that end the list is not marked as loaded and no listener is called. Action 2 is a push and
// action 3 an award reply.
TEST_F(CampaignAndKingdomMessagesTest, TheStageListArrivesInFramesAndTellsOnceAtItsEnd) {
    receive(5231, stages(4, {{1001, 3, 1}, {1002, 1, 1}}));
    receive(5231, stages(4, {{1003, 0, 0}}));
    EXPECT_FALSE(campaign().initQuest);
    EXPECT_TRUE(calls.empty());
    receive(5231, stages(5, {}));
    EXPECT_TRUE(campaign().initQuest);
    EXPECT_EQ(campaign().checkPointCompleteList(), (std::vector<uint32_t>{1001, 1002, 1003}));
    EXPECT_EQ(calls, (std::vector<std::string>{"ICheckPointData"}));
    // A push changes a stored stage in place and tells nobody; an award reply tells even when empty.
    auto held = campaign().getOne(1003);
    receive(5231, stages(2, {{1003, 1, 1}}));
    // The same object has to be held after the push, so a pointer taken earlier shows the new
    // state.
    EXPECT_EQ(campaign().getOne(1003), held);
    EXPECT_EQ(held->sPassed, 1u);
    receive(5231, stages(3, {}));
    EXPECT_EQ(calls, (std::vector<std::string>{"ICheckPointData", "ICheckPointData"}));
    // The result 6 makes this a failed answer: an error is shown and no stage is stored.
    receive(5231, stages(4, {{1004, 0, 1}}, 6));
    EXPECT_NE(errorShown(), "");
    EXPECT_EQ(campaign().getOne(1004), nullptr);
}

// Both requests have the same length: after the action and a zero, 20 bytes follow. The award
// request puts the stage into the four bytes after the first eight, and the query leaves them all
// zero. The last argument of clientFrame is 0 for the first frame sent and 1 for the second.
TEST_F(CampaignAndKingdomMessagesTest, TheCampaignRequestsHaveAZeroUserAndNoStages) {
    nettest::LoopbackGameConnection server;
    game::CheckPointNetLogic::queryCompleteCheckPoint();
    game::CheckPointNetLogic::getAwardCheckPoint(1008);
    auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(nettest::hex(frames[0]),
              nettest::hex(nettest::clientFrame(5231, WireBytes().u16(1).u16(0).zeros(20), 0)));
    EXPECT_EQ(nettest::hex(frames[1]), nettest::hex(nettest::clientFrame(
                                           5231, WireBytes().u16(3).u16(0).zeros(8).u32(1008).zeros(8), 1)));
}

// Results are keyed by stage and time. The second and third share "1001&60", so three keys remain
// for four results, and the later outcome, 2, replaces the earlier one.
TEST_F(CampaignAndKingdomMessagesTest, ABattleResultIsKeptToastedAndAnnounced) {
    game::CountryData::getInstance().countrying = true;
    receive(5232, battle(1001, 50, 0, 5));
    receive(5232, battle(1001, 60, 1));
    receive(5232, battle(1001, 60, 2));
    receive(5232, battle(1002, 70, 7));  // no toast for an unknown outcome
    EXPECT_EQ(game::CheckPointWarData::getInstance().warList(),
              (std::vector<std::string>{"1001&50", "1001&60", "1002&70"}));
    auto first = game::CheckPointWarData::getInstance().getOneVo("1001&50");
    // Four armies with 5 dead each make 20 on either side.
    EXPECT_EQ(first->totalUserHurtArmy, 20u);
    EXPECT_EQ(first->totalBossHurtArmy, 20u);
    ASSERT_EQ(first->stItemInfo.size(), 1u);
    EXPECT_EQ(first->stItemInfo[0].nAmount, 2u);
    EXPECT_EQ(game::CheckPointWarData::getInstance().getOneVo("1001&60")->sResult, 2u);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Stage won", "Stage lost", "Sweep done"}));
    // Two calls for each of the four results: the repeated key and the unknown outcome are
    // announced as well.
    EXPECT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0], "SHOW_CHECKPOINT_RESULT");
    EXPECT_EQ(calls[1], "ICheckPointResultData");
}

TEST_F(CampaignAndKingdomMessagesTest, TheFirstBattleMovesTheTutorialOnAndOpensTheMap) {
    // Step 511 is set and reported finished, which moves the tutorial on to 512.
    game::NoobData::overIndex = game::NoobData::FIRST_BATTLE;
    game::NoobData::index = 503;
    // The map's target of the next step, which the map scene will register.
    noobtest::StandIn mapTarget("step_512");
    game::NoobManager::getInstance().add(&mapTarget);
    receive(5232, battle(1001, 50, 0));
    EXPECT_EQ(game::NoobData::overIndex, 0u);
    EXPECT_EQ(game::NoobData::index, 512u);
    EXPECT_EQ(calls.back(), "change_screen_2_country");
    // Once the map is on view, no switch is asked for.
    calls.clear();
    game::NoobData::overIndex = game::NoobData::FIRST_BATTLE;
    game::CountryData::getInstance().countrying = true;
    receive(5232, battle(1001, 51, 0));
    EXPECT_EQ(game::NoobData::overIndex, 0u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "change_screen_2_country"), 0);
    // Without the tutorial waiting, nothing of it moves.
    game::NoobData::index = 40;
    receive(5232, battle(1001, 52, 0));
    EXPECT_EQ(game::NoobData::index, 40u);
}

// The war list (action 5) and the kingdom list (action 1) are kept apart, so filling one leaves
// the other as it was. Frames of one answer add up until the end flag, and listeners are called at
// that frame only, with the action in the text.
TEST_F(CampaignAndKingdomMessagesTest, AKingdomListInSeveralFramesKeepsEveryFrame) {
    receive(5230, kingdoms(5, 1, {{9, "Kai"}}));
    receive(5230, kingdoms(1, 0, {{1, "Ana"}, {2, ""}}));
    // Kingdom 1 comes a second time within the same answer, under another name, and is ignored.
    receive(5230, kingdoms(1, 1, {{3, "Bo"}, {1, "Other"}}));
    EXPECT_EQ(numbers(kingdomStore().getList()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(kingdomStore().getList()[0].szKingName, "Ana");  // the first of a number stays
    EXPECT_EQ(kingdomStore().getList()[0].szLoginIP, "10.0.0.2");
    EXPECT_EQ(numbers(kingdomStore().getKvKList()), (std::vector<uint32_t>{9}));  // left alone
    EXPECT_EQ(calls, (std::vector<std::string>{"IServerList 5", "IServerList 1"}));
    EXPECT_EQ(kingdomStore().state, 3u);
    EXPECT_TRUE(kingdomStore().canNoFei);
    EXPECT_EQ(kingdomStore().leftTime, 1767225600u);
    // A new answer starts the list again.
    receive(5230, kingdoms(1, 1, {{4, "Cy"}}, 2));
    EXPECT_EQ(numbers(kingdomStore().getList()), (std::vector<uint32_t>{4}));
    EXPECT_FALSE(kingdomStore().canNoFei);
}

// Action 4 changes kingdoms already held, 3 removes them and 2 adds one: {1, 2} loses 1 and gains
// 5, leaving {2, 5}. Kingdoms 7 and 8 are not held, so changing or removing them does nothing.
// Action 6 leaves kingdom 11 in neither list.
TEST_F(CampaignAndKingdomMessagesTest, KingdomChangesAndTheWarList) {
    receive(5230, kingdoms(1, 1, {{1, "Ana"}, {2, "Bo"}}));
    receive(5230, kingdoms(4, 0, {{2, "Bea"}, {7, "Nobody"}}));
    receive(5230, kingdoms(3, 0, {{1, ""}, {8, ""}}));
    receive(5230, kingdoms(2, 0, {{5, "Eve"}}));
    receive(5230, kingdoms(5, 0, {{9, "Kai"}, {10, "Lu"}}));
    // In the war list a repeated number takes the new name, unlike in the kingdom list, where the
    // first one stays; kingdom 10 from the earlier frame remains.
    receive(5230, kingdoms(5, 0, {{9, "Kim"}}));
    receive(5230, kingdoms(6, 0, {{11, "Mo"}}));
    EXPECT_EQ(numbers(kingdomStore().getList()), (std::vector<uint32_t>{2, 5}));
    EXPECT_EQ(kingdomStore().getList()[0].szKingName, "Bea");
    EXPECT_EQ(numbers(kingdomStore().getKvKList()), (std::vector<uint32_t>{9, 10}));
    EXPECT_EQ(kingdomStore().getKvKList()[0].szKingName, "Kim");
    EXPECT_EQ(calls, (std::vector<std::string>{"IServerList 1"}));  // only end frames tell
}

// The number in the call is the count of rows held: 5 + 3 = 8 at the end flag, 9 when another
// answer arrives without a new request, and 1 after a request has cleared the record.
TEST_F(CampaignAndKingdomMessagesTest, TheRankingAccumulatesUntilItsLastFrame) {
    // Has to exist before the first request, since it collects the frames that are checked at the
    // end.
    nettest::LoopbackGameConnection server;
    game::WorldListNetLogic::getKvKScore();
    receive(5239, scores(0, {{1, 900}, {2, 800}, {3, 700}, {4, 600}, {5, 500}}));
    EXPECT_TRUE(calls.empty());
    receive(5239, scores(1, {{6, 400}, {7, 300}, {8, 200}}));
    auto record = game::ServerGroupScoreReceive::record();
    EXPECT_EQ(calls, (std::vector<std::string>{"ISGScore 8"}));
    ASSERT_EQ(record->stMsg.size(), 8u);
    // Index 5 is the first row of the second frame, so the rows keep the order in which they
    // arrived.
    EXPECT_EQ(record->stMsg[5].nServerGroup, 6);
    EXPECT_EQ(record->nMyScore, 888888u);
    // Without a clear the next answer adds to the same record; the sender clears first.
    receive(5239, scores(1, {{9, 100}}));
    EXPECT_EQ(calls.back(), "ISGScore 9");
    game::WorldListNetLogic::getKvKScore();
    receive(5239, scores(1, {{9, 100}}));
    EXPECT_EQ(calls.back(), "ISGScore 1");
    // The two frames are the two score requests; the answers fed in between send nothing.
    auto frames = server.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(nettest::hex(frames[0]),
              nettest::hex(nettest::clientFrame(5239, WireBytes().u16(1).u16(0).zeros(16), 0)));
}

}  // namespace
