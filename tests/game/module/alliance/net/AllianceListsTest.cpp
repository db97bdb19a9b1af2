// The alliance's lists that span frames: members (5110), applications and
// invitations (5111) and the honour shop's wish list and records (5112).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceItemSign.h"
#include "game/module/alliance/net/AllianceMemberList.h"
#include "game/module/alliance/net/AllianceReplyFixture.h"
#include "game/module/alliance/net/AllianceRequestList.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"

namespace alliancetest {
namespace {

using game::AllianceItemInfoData;
using game::AllianceMemberListData;
using game::AllianceNetLogic;
using game::AllianceRequestListData;
using P = game::Protocol;

struct Member {
    uint32_t id;
    uint32_t rank;
    std::string name;
};

// The result code travels ahead of the message, so a test can send the same members as a part of a
// list or as the whole of it.
Bytes memberFrame(uint32_t result, const std::vector<Member>& list) {
    game::AllianceMemberListReceiveVo members;
    // The count is set by hand and has to match the entries pushed below.
    members.sCount = static_cast<uint32_t>(list.size());
    members.idData = OWN_ALLIANCE;
    for (const Member& m : list)
        members.stMember.push_back({m.id, m.rank, game::UInt64(m.id * 10, 0), m.name});
    return nettest::join(WireBytes().u16(result), game::FieldsWrite::bytesOf(members));
}

// take() hands over the page calls noted so far and forgets them, so each expectation covers just
// the frames since the previous take(). The order inside it is the order in which the pages were
// told.
class AllianceListsTest : public AllianceReplyTest {
protected:
    static AllianceMemberListData& members() { return AllianceMemberListData::getInstance(); }
    static AllianceRequestListData& requests() { return AllianceRequestListData::getInstance(); }
    static AllianceItemInfoData& shop() { return AllianceItemInfoData::getInstance(); }
};

TEST_F(AllianceListsTest, AMemberListInThreeFramesIsToldOnceAndHoldsEveryFrame) {
    // Result 2 means that more frames follow: the members are filed at once, but no page is told
    // until a frame closes the list.
    reply(P::ALLIANCE_MEMBER_LIST, memberFrame(2, {{201, 5, "Ann"}, {202, 1, "Bob"}}));
    EXPECT_EQ(notes->take(), Calls{});
    // A member sent twice stands once, in the rank of its last entry.
    reply(P::ALLIANCE_MEMBER_LIST, memberFrame(2, {{203, 3, "Cid"}, {202, 2, "Bob"}}));
    EXPECT_EQ(notes->take(), Calls{});
    // Result 3 closes the list, and the three calls go out once for all the frames together.
    reply(P::ALLIANCE_MEMBER_LIST, memberFrame(3, {{204, 1, "Dan"}}));
    EXPECT_EQ(notes->take(), (Calls{"IAllianceMemberList", "IAllianceDetail(0)", "IAllianceTransferLeader"}));

    EXPECT_EQ(members().getRankData(5), (std::vector<uint32_t>{201}));
    EXPECT_EQ(members().getRankData(3), (std::vector<uint32_t>{203}));
    EXPECT_EQ(members().getRankData(2), (std::vector<uint32_t>{202}));
    // Bob came with rank 1 in the first frame and rank 2 in the second, so Dan stands here alone.
    EXPECT_EQ(members().getRankData(1), (std::vector<uint32_t>{204}));
    // The frame builder sends ten times the id in this field, so 201 must read back as 2010.
    EXPECT_EQ(members().getOne(201)->i64FC, game::UInt64(2010, 0));
    EXPECT_EQ(members().getOne(204)->szName, "Dan");
}

TEST_F(AllianceListsTest, AMemberRankedOutsideOneToFiveIsDroppedWithATraceLine) {
    // 0 and 6 lie just past either end of the range. A refused entry does not stop the frame: 203
    // behind them is still filed, and the pages are told as usual.
    reply(P::ALLIANCE_MEMBER_LIST, memberFrame(0, {{201, 0, "Ann"}, {202, 6, "Bob"}, {203, 4, "Cid"}}));
    EXPECT_EQ(members().getOne(201), nullptr);
    EXPECT_EQ(members().getOne(202), nullptr);
    EXPECT_EQ(members().getRankData(4), (std::vector<uint32_t>{203}));
    EXPECT_TRUE(log->contains("member 202 with rank 6 refused"));
    EXPECT_EQ(notes->take(), (Calls{"IAllianceMemberList", "IAllianceDetail(0)", "IAllianceTransferLeader"}));
}

TEST_F(AllianceListsTest, RefusedOrShortMemberFramesChangeNothingAndAreOnlyTraced) {
    // A refusal carries its result code and no member list at all.
    reply(P::ALLIANCE_MEMBER_LIST, WireBytes().u16(1));
    EXPECT_TRUE(traced(P::ALLIANCE_MEMBER_LIST, 1));
    Bytes cut = memberFrame(0, {{201, 5, "Ann"}, {202, 1, "Bob"}});
    // One missing byte at the end spoils the whole frame.
    cut.resize(cut.size() - 1);
    reply(P::ALLIANCE_MEMBER_LIST, cut);
    // Ann's entry was complete in the cut frame, yet she is not held: nothing is filed unless the
    // body reads through to its end.
    EXPECT_EQ(members().getOne(201), nullptr);
    EXPECT_EQ(notes->take(), Calls{});
    EXPECT_EQ(dialog(), "");
}

// The action chooses the side, 1 for the alliance's lists and 2 for the player's. Entries differ
// just in id and kind; the other values are the same for all, such as the member count of 12 read
// back below.
Bytes requestFrame(uint32_t action, uint32_t result,
                   const std::vector<std::pair<uint32_t, uint32_t>>& entries,
                   const std::string& name = "Bob") {
    game::AllianceRequestListReceiveVo requests;
    for (auto [id, type] : entries)
        requests.stInfo.push_back(
            {id, 4, type, 12, game::UInt64(100, 0), game::UInt64(2, 0), name, "Hi", "Wolves"});
    return nettest::replyOf(action, result, requests);
}

TEST_F(AllianceListsTest, RequestListFramesAreFiledBySideAndToldAtEachFrameByTabFlag) {
    // Neither tab shown: the entries are filed and nobody is told.
    reply(P::ALLIANCE_REQUEST_LIST, requestFrame(1, 0, {{201, 1}, {202, 2}}));
    // This relies on both tab flags being off when the test starts.
    EXPECT_EQ(notes->take(), Calls{});
    EXPECT_EQ(requests().list(), (std::vector<uint32_t>{201}));
    EXPECT_EQ(requests().alliancelist(), (std::vector<uint32_t>{202}));

    // The applications tab: told at every accepted frame, even one with more to come.
    requests().shengqinren = true;
    reply(P::ALLIANCE_REQUEST_LIST, requestFrame(1, 2, {{203, 1}}));
    EXPECT_EQ(notes->take(), Calls{"IAllianceRequest(2)"});
    // One flag goes off as the other comes on, so the next call can be due to yiyaoqing alone.
    requests().shengqinren = false;
    requests().yiyaoqing = true;
    // An entry held already is updated in place, not filed twice; one of another kind is not filed.
    reply(P::ALLIANCE_REQUEST_LIST, requestFrame(1, 3, {{201, 1}, {205, 7}}, "Bobby"));
    EXPECT_EQ(notes->take(), Calls{"IAllianceRequest(3)"});
    // 201 keeps its place ahead of 203, although its record was refilled by the later frame.
    EXPECT_EQ(requests().list(), (std::vector<uint32_t>{201, 203}));
    EXPECT_EQ(requests().getOne(201)->szName, "Bobby");
    EXPECT_EQ(requests().getOne(201)->szAllianceName, "Wolves");
    EXPECT_EQ(requests().getOne(205), nullptr);

    // The player's side.
    reply(P::ALLIANCE_REQUEST_LIST, requestFrame(2, 2, {{301, 1}, {302, 2}}));
    // yiyaoqing is still set, yet a frame for the player's side tells IAllianceApply and not
    // IAllianceRequest. Result 2 does not hold the call back here either.
    EXPECT_EQ(notes->take(), Calls{"IAllianceApply"});
    EXPECT_EQ(requests().userList(), (std::vector<uint32_t>{301}));
    EXPECT_EQ(requests().userInviteList(), (std::vector<uint32_t>{302}));
    EXPECT_EQ(requests().getNewOne(302)->nMemberCount, 12u);

    // Any call would be noted, as the tab flag is still on; a refused result must stop before the
    // pages are told.
    reply(P::ALLIANCE_REQUEST_LIST, requestFrame(1, 5, {}));
    EXPECT_TRUE(traced(P::ALLIANCE_REQUEST_LIST, 5));
    EXPECT_EQ(notes->take(), Calls{});
    EXPECT_EQ(dialog(), "");
}

TEST_F(AllianceListsTest, ThreeHundredRequestsAreCountedInThirtyTwoBits) {
    std::vector<std::pair<uint32_t, uint32_t>> entries;
    for (uint32_t id = 1; id <= 300; ++id) entries.push_back({id, 1});
    const Bytes body = requestFrame(1, 0, entries);
    // Action and result take two bytes each, so the count starts at byte 4, lowest byte first. 300
    // is sent as 44, 1, 0, 0, and 44 + 1 * 256 gives 300 again; a count held in one byte would
    // stop at 255.
    EXPECT_EQ(body[4] | (body[5] << 8) | (body[6] << 16) | (body[7] << 24), 300);
    reply(P::ALLIANCE_REQUEST_LIST, body);
    EXPECT_EQ(requests().list().size(), 300u);
}

// Rows are filled by position, so the field order matters: configCount is the amount that belongs
// to the key, while count can mark a withdrawal.
struct Line {
    uint32_t type, data1, data2, configCount, count, time;
    std::string signer;
};

// The action decides where the rows go: 1 and 4 fill the wish list, 2 the cost record, 3 the
// bought record, and 5 files nothing.
Bytes signFrame(uint32_t action, uint32_t result, const std::vector<Line>& lines) {
    game::AllianceItemSignReceiveVo signs;
    for (const Line& l : lines)
        signs.stInfo.push_back({l.type, l.data1, l.data2, l.configCount, l.count, l.time, l.signer});
    return nettest::replyOf(action, result, signs);
}

TEST_F(AllianceListsTest, WishListSignUpsAreKeyedBySignerAndWithdrawnOnesRemoved) {
    AllianceNetLogic::requestGoodItemSignList();
    reply(P::ALLIANCE_ITEM_SIGN,
          signFrame(1, 2, {{700027, 0, 0, 5, 1, 0, "Ann"}, {700027, 0, 0, 5, 1, 0, "Bob"}}));
    EXPECT_EQ(notes->take(), Calls{});
    reply(P::ALLIANCE_ITEM_SIGN,
          signFrame(1, 3, {{700027, 0, 0, 5, 999999, 0, "Ann"}, {700028, 1, 2, 1, 1, 0, "Cid"}}));
    // Told once, with the closing frame; the first frame, with result 2, stayed silent.
    EXPECT_EQ(notes->take(), Calls{"IAllianceItemSign"});
    // Ann's second row carries 999999 as its count, which withdraws the wish she made in the first
    // frame. Bob's wish for the same good stays, because the signer is part of the key.
    EXPECT_EQ(shop().wishKeys(), (std::vector<std::string>{"700027_0_0_Bob_5", "700028_1_2_Cid_1"}));

    // The single good's query drops every sign-up of it first; the answer puts back what the server holds.
    AllianceNetLogic::requestSingleGoodItemSignList(700027, 0, 0, 5);
    // Checked before any answer arrives: the good has no signers from the moment of the request
    // until the reply is filed.
    EXPECT_EQ(shop().wishKeys(), (std::vector<std::string>{"700028_1_2_Cid_1"}));
    reply(P::ALLIANCE_ITEM_SIGN, signFrame(4, 0, {{700027, 0, 0, 5, 1, 0, "Dan"}}));
    EXPECT_EQ(notes->take(), Calls{"IAllianceItemSign"});
    // The good's new key goes to the end and does not return to its old place.
    EXPECT_EQ(shop().wishKeys(), (std::vector<std::string>{"700028_1_2_Cid_1", "700027_0_0_Dan_5"}));
    // A request is the action, a zero and a row count. The full list sends no rows; the single
    // good sends one, made up of type, both data values and amount, then two zeros, with no signer
    // after them.
    expectFrames({{P::ALLIANCE_ITEM_SIGN, WireBytes().u16(1).u16(0).u32(0)},
                  {P::ALLIANCE_ITEM_SIGN,
                   WireBytes().u16(4).u16(0).u32(1).u32(700027).u32(0).u32(0).u32(5).u32(0).u32(0)}});
}

TEST_F(AllianceListsTest, TheCostRecordKeepsTheLastLineOfAKeyAndTheBoughtRecordKeepsRepeats) {
    AllianceNetLogic::requestCostRecord();
    // Both rows have type 11, and the cost record is keyed by type alone, so the 60 of the second
    // row replaces the 50 of the first.
    reply(P::ALLIANCE_ITEM_SIGN, signFrame(2, 0, {{11, 50, 7, 0, 0, 0, "Ann"}, {11, 60, 8, 0, 0, 0, "Ann"}}));
    EXPECT_EQ(shop().listRecord(), (std::vector<uint32_t>{11}));
    EXPECT_EQ(shop().getRecord(11)->nItemData1, 60u);
    AllianceNetLogic::requestBoughtRecord();
    const Line bought{700027, 0, 0, 5, 1, 1700000000, "Bob"};
    // The same row twice in one frame: purchases are appended without comparing them, so both must
    // remain.
    reply(P::ALLIANCE_ITEM_SIGN, signFrame(3, 0, {bought, bought}));
    EXPECT_EQ(shop().listBoughtRecord().size(), 2u);
    EXPECT_EQ(shop().listBoughtRecord()[1]->nTime, 1700000000u);
    // A removal's answer files nothing and still tells the pages.
    reply(P::ALLIANCE_ITEM_SIGN, signFrame(5, 0, {{700027, 0, 0, 5, 1, 0, "Eve"}}));
    // One call for each of the three replies, gathered here because nothing was taken in between.
    EXPECT_EQ(notes->take(), (Calls{"IAllianceItemSign", "IAllianceItemSign", "IAllianceItemSign"}));
    // Neither the record rows nor Eve's removal row may turn up as wishes.
    EXPECT_TRUE(shop().wishKeys().empty());
    expectFrames({{P::ALLIANCE_ITEM_SIGN, WireBytes().u16(2).u16(0).u32(0)},
                  {P::ALLIANCE_ITEM_SIGN, WireBytes().u16(3).u16(0).u32(0)}});

    reply(P::ALLIANCE_ITEM_SIGN, signFrame(2, 4, {}));
    EXPECT_TRUE(traced(P::ALLIANCE_ITEM_SIGN, 4));
    // A refused answer leaves the record from the earlier reply standing; it is not emptied first.
    EXPECT_EQ(shop().listRecord(), (std::vector<uint32_t>{11}));
    EXPECT_EQ(notes->take(), Calls{});
    EXPECT_EQ(dialog(), "");
}

}  // namespace
}  // namespace alliancetest
