// The membership message (5101): what its fifteen senders write, and what
// each reply does for the own city and for another.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceMemberInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/net/AllianceReplyFixture.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"

namespace alliancetest {
namespace {

using game::AllianceNetLogic;
using game::AllianceRequestListData;
using P = game::Protocol;

constexpr uint32_t APPLICANT = 200;       // a player who applied to the own alliance and was invited by it
constexpr uint32_t OTHER_ALLIANCE = 300;  // an alliance the player applied to and was invited by
constexpr uint32_t GOOD = 700027;

// Builds the body of one membership message with result 0: action and result in 16 bits each, then
// the id and four numbers in 32 bits each, 24 bytes in all. `member(8, 200, 4, 1)` gives 8, 0,
// 200, 4, 1, 0, 0. Requests and replies share this layout, so the same helper serves as expected
// frame in the sender test and as incoming reply in the reply test.
Bytes member(uint32_t action, uint32_t id, int32_t d1 = 0, int32_t d2 = 0, int32_t d3 = 0, int32_t d4 = 0) {
    game::AllianceMemberReceiveVo answer;
    answer.idData1 = id;
    answer.nData1 = d1;
    answer.nData2 = d2;
    answer.nData3 = d3;
    answer.nData4 = d4;
    return nettest::replyOf(action, 0, answer);
}

// Fixture that puts the request, member and wish stores into one known state through `fillStores`,
// and offers short readers on them for the checks. The stores are singletons, so what one reply
// changes stays visible to the next until they are reset.
class AllianceMembershipTest : public AllianceReplyTest {
protected:
    // gtest calls only the override, so the base's preparation has to be invoked here, and it runs
    // before the city data is touched.
    void SetUp() override {
        AllianceReplyTest::SetUp();
        game::CityData::cityDataFull->cityName = "Home";
    }
    // Each side holds an application and an invitation; the own city and the
    // applicant are members; the own city wishes for the good.
    static void fillStores() {
        // Type 1 is an application and shows up in `list()`, type 2 is an invitation and shows up
        // in `alliancelist()`. Holding both for the same id lets a check tell whether a reply
        // drops one of them or both.
        requests().update(request(APPLICANT, 1));
        requests().update(request(APPLICANT, 2));
        // The player's own side is kept apart: type 1 is read back through `userList()`, type 2
        // through `userInviteList()`.
        requests().updateUser(request(OTHER_ALLIANCE, 1));
        requests().updateUser(request(OTHER_ALLIANCE, 2));
        auto& members = game::AllianceMemberListData::getInstance();
        members.update(memberOf(OWN_CITY, 3));
        members.update(memberOf(APPLICANT, 1));
        // The wish is held under the good with both detail numbers 0, with a count of 5. The
        // sign-up cases depend on this: a reply with details 1 and 2 concerns a different wish.
        game::AllianceItemInfoData::getInstance().changeSign(GOOD, 0, 0, 5);
    }
    static std::shared_ptr<game::AllianceRequestListVo> request(uint32_t id, uint32_t type) {
        auto vo = std::make_shared<game::AllianceRequestListVo>();
        // `idUser` carries whichever id the entry is held under: a player for the own alliance's
        // requests, an alliance for those passed to `updateUser`.
        vo->idUser = id;
        vo->sRequestType = type;
        return vo;
    }
    static std::shared_ptr<game::AllianceMemberListVo> memberOf(uint32_t id, uint32_t rank) {
        auto vo = std::make_shared<game::AllianceMemberListVo>();
        vo->idUser = id;
        vo->nRank = rank;
        return vo;
    }
    static AllianceRequestListData& requests() { return AllianceRequestListData::getInstance(); }
    static game::AllianceMemberListData& members() { return game::AllianceMemberListData::getInstance(); }
    static size_t wishes() { return game::AllianceItemInfoData::getInstance().wishKeys().size(); }
    // Gives 0 for a city that is not held, so a lost member fails the rank comparison instead of
    // dereferencing null.
    static uint32_t rankOf(uint32_t id) {
        auto held = members().getOne(id);
        return held ? held->nRank : 0;
    }
};

// The expected frames stand in the order of the calls. Quitting names no id and sends 0, and
// promotion and demotion add a 1 behind the rank that the caller does not pass. The last three
// calls use other messages; the two request queries share one and differ just in their action, 1
// for the alliance's side and 2 for the player's.
TEST_F(AllianceMembershipTest, EveryMembershipSenderWritesItsActionIdAndData) {
    AllianceNetLogic::requestAlliance(7);
    AllianceNetLogic::quitAlliance();
    AllianceNetLogic::inviteAlliance(200);
    AllianceNetLogic::inviteAcceptAlliance(7);
    AllianceNetLogic::inviteRefuseAlliance(7);
    AllianceNetLogic::acceptAlliance(200);
    AllianceNetLogic::refuseAlliance(200);
    AllianceNetLogic::promoteAlliance(200, 4);
    AllianceNetLogic::demoteAlliance(200, 2);
    AllianceNetLogic::fireAlliance(200);
    AllianceNetLogic::abdicateAlliance(200);
    AllianceNetLogic::itemSignAlliance(GOOD, 1, 2);  // one by default
    AllianceNetLogic::itemSignCancelAlliance(GOOD, 1, 2, 5);
    AllianceNetLogic::allianceCancelRequest(7);
    AllianceNetLogic::allianceCancelInvite(200);
    AllianceNetLogic::queryAllianceMemberList(7);
    AllianceNetLogic::queryAllianceRequestList();
    AllianceNetLogic::queryAllianceRequestListUser();
    expectFrames({
        {P::ALLIANCE_MEMBER_INFO, member(1, 7)},
        {P::ALLIANCE_MEMBER_INFO, member(2, 0)},
        {P::ALLIANCE_MEMBER_INFO, member(3, 200)},
        {P::ALLIANCE_MEMBER_INFO, member(4, 7)},
        {P::ALLIANCE_MEMBER_INFO, member(5, 7)},
        {P::ALLIANCE_MEMBER_INFO, member(6, 200)},
        {P::ALLIANCE_MEMBER_INFO, member(7, 200)},
        {P::ALLIANCE_MEMBER_INFO, member(8, 200, 4, 1)},
        {P::ALLIANCE_MEMBER_INFO, member(9, 200, 2, 1)},
        {P::ALLIANCE_MEMBER_INFO, member(10, 200)},
        {P::ALLIANCE_MEMBER_INFO, member(11, 200)},
        {P::ALLIANCE_MEMBER_INFO, member(12, GOOD, 1, 2, 0, 1)},
        {P::ALLIANCE_MEMBER_INFO, member(13, GOOD, 1, 2, 0, 5)},
        {P::ALLIANCE_MEMBER_INFO, member(14, 7)},
        {P::ALLIANCE_MEMBER_INFO, member(15, 200)},
        {P::ALLIANCE_MEMBER_LIST, WireBytes().u16(0).u16(0).u32(7)},
        {P::ALLIANCE_REQUEST_LIST, WireBytes().u16(1).u16(0).u16(0)},
        {P::ALLIANCE_REQUEST_LIST, WireBytes().u16(2).u16(0).u16(0)},
    });
}

TEST_F(AllianceMembershipTest, EachMembershipReplyChangesItsStoresAndTellsItsViews) {
    // One reply with everything it should cause. `check` defaults to doing nothing, so a case
    // without a store to look at can leave it out.
    struct Case {
        const char* name;
        Bytes body;
        Calls notified;
        Calls toasts;
        std::vector<uint32_t> sent;  // follow-up requests
        std::function<void()> check = [] {};
    };
    // Ids decide between the own city and another. For a rank change the second number matters
    // too: with 1 another member's change shows no toast, with 0 it shows "Rank changed". For
    // actions 12 and 13 the id is the good, the third number the city and the fourth the count, so
    // an own sign-up with details 1 and 2 adds a second wish beside the one held.
    const std::vector<Case> cases = {
        {"apply", member(1, OTHER_ALLIANCE), {"IAllianceMemberInfo(1)"}, {"Applied"}, {}},
        {"own city left",
         member(2, OWN_CITY),
         {},
         {"Left"},
         {},
         [] { EXPECT_EQ(members().getOne(APPLICANT), nullptr); }},
        {"another member left",
         member(2, APPLICANT),
         {},
         {},
         {P::ALLIANCE_MAIN},
         [] { EXPECT_NE(members().getOne(APPLICANT), nullptr); }},
        {"invite", member(3, APPLICANT), {"IAllianceRequest(1)"}, {"Invited"}, {}},
        {"invitation accepted",
         member(4, OTHER_ALLIANCE),
         {},
         {},
         {},
         [] { EXPECT_TRUE(requests().userInviteList().empty()); }},
        {"invitation refused",
         member(5, OTHER_ALLIANCE),
         {"IAllianceApply"},
         {},
         {},
         [] { EXPECT_TRUE(requests().userInviteList().empty()); }},
        {"application accepted",
         member(6, APPLICANT),
         {"IAllianceRequest(2)"},
         {},
         {P::ALLIANCE_MAIN},
         [] {
             // Acceptance clears the applicant's invitation along with the application, since the
             // player has now joined.
             EXPECT_TRUE(requests().list().empty());
             EXPECT_TRUE(requests().alliancelist().empty());
         }},
        {"application refused",
         member(7, APPLICANT),
         {"IAllianceRequest(2)", "IAllianceJoinList"},
         {},
         {},
         [] {
             // Refusal takes away the application alone; the invitation to the same player stays
             // open.
             EXPECT_TRUE(requests().list().empty());
             EXPECT_EQ(requests().alliancelist().size(), 1u);
         }},
        {"own city promoted",
         member(8, OWN_CITY, 4, 1),
         {"IAllianceMemberList"},
         {"You are now General"},
         {},
         [] { EXPECT_EQ(rankOf(OWN_CITY), 4u); }},
        {"own city at a rank without name",
         member(8, OWN_CITY, 9, 1),
         {"IAllianceMemberList"},
         {"You are now "},
         {},
         [] { EXPECT_EQ(rankOf(OWN_CITY), 3u); }},
        {"another promoted, marked",
         member(8, APPLICANT, 2, 1),
         {"IAllianceMemberList"},
         {},
         {},
         [] { EXPECT_EQ(rankOf(APPLICANT), 2u); }},
        {"another demoted, unmarked",
         member(9, OWN_CITY + 1, 1, 0),
         {"IAllianceMemberList"},
         {"Rank changed"},
         {}},
        {"own city expelled",
         member(10, OWN_CITY),
         {"IAllianceMemberList", "Itask"},
         {"You were expelled"},
         {},
         [] { EXPECT_EQ(members().getOne(OWN_CITY), nullptr); }},
        {"another expelled",
         member(10, APPLICANT),
         {"IAllianceMemberList", "Itask"},
         {"Member expelled"},
         {P::ALLIANCE_MAIN},
         [] { EXPECT_EQ(members().getOne(APPLICANT), nullptr); }},
        {"one not held expelled",
         member(10, 999),
         {"IAllianceMemberList", "Itask"},
         {"Member expelled"},
         {P::ALLIANCE_MAIN},
         [] { EXPECT_EQ(members().getRankData(1).size(), 1u); }},
        {"lead handed over",
         member(11, APPLICANT),
         {"IAllianceMemberInfo(11)", "IAllianceTransferLeader"},
         {},
         {}},
        {"own sign-up",
         member(12, GOOD, 1, 2, OWN_CITY, 5),
         {"IAllianceItemSign"},
         {},
         {},
         [] { EXPECT_EQ(wishes(), 2u); }},
        {"another's sign-up",
         member(12, GOOD, 0, 0, APPLICANT, 5),
         {},
         {},
         {P::ALLIANCE_ITEM_SIGN},
         [] { EXPECT_EQ(wishes(), 0u); }},  // the good's sign-ups are asked for afresh
        {"own withdrawal",
         member(13, GOOD, 0, 0, OWN_CITY, 5),
         {"IAllianceItemSign"},
         {},
         {},
         [] { EXPECT_EQ(wishes(), 0u); }},
        {"another's withdrawal",
         member(13, GOOD, 1, 2, APPLICANT, 5),
         {},
         {},
         {P::ALLIANCE_ITEM_SIGN},
         [] { EXPECT_EQ(wishes(), 1u); }},
        {"own application withdrawn",
         member(14, OTHER_ALLIANCE),
         {"IAllianceApply"},
         {},
         {},
         [] { EXPECT_TRUE(requests().userList().empty()); }},
        {"invitation withdrawn",
         member(15, APPLICANT),
         {"IAllianceRequest(3)"},
         {},
         {},
         [] {
             // The mirror of a refused application: the invitation goes and the application stays.
             EXPECT_TRUE(requests().alliancelist().empty());
             EXPECT_EQ(requests().list().size(), 1u);
         }},
        {"an action of no handling", member(16, APPLICANT), {"IAllianceMemberInfo(16)"}, {}, {}},
    };
    // Follow-up requests are gathered over the whole table and compared once after the loop, in
    // case order. Six are expected: four for the main page and two for the sign-ups.
    std::vector<uint32_t> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset and refill come before each reply, so the cases do not build on one another and
        // can be reordered or extended freely.
        storetest::resetFeatureStores();
        fillStores();
        reply(P::ALLIANCE_MEMBER_INFO, c.body);
        EXPECT_EQ(notes->take(), c.notified);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(dialog(), "");
        // The answer is kept for every accepted action, even for 16, which changes no store here.
        EXPECT_NE(game::AllianceMemberInfoData::getInstance().allianceMemberVo(), nullptr);
        c.check();
        sent.insert(sent.end(), c.sent.begin(), c.sent.end());
    }
    EXPECT_EQ(sentProtocols(sent.size()), sent);
}

// Three refusals run against one filling of the stores, so their order matters: the first two must
// leave the application and the member in place for the later checks. These bodies end after the
// id, without the four numbers.
TEST_F(AllianceMembershipTest, ARefusalChangesNothingButAStaleAcceptanceStillDropsTheApplication) {
    fillStores();
    reply(P::ALLIANCE_MEMBER_INFO, WireBytes().u16(6).u16(4).u32(APPLICANT));
    // The dialog text mixes an ASCII opening parenthesis with a full-width comma, colon and
    // closing parenthesis; the comparison is exact, so retyping it with plain punctuation fails.
    EXPECT_EQ(dialog(), "Error (5101，result：4）");
    EXPECT_EQ(notes->take(), Calls{});
    EXPECT_EQ(requests().list().size(), 1u);
    EXPECT_EQ(game::AllianceMemberInfoData::getInstance().allianceMemberVo(), nullptr);

    reply(P::ALLIANCE_MEMBER_INFO, WireBytes().u16(10).u16(2).u32(APPLICANT));
    EXPECT_EQ(dialog(), "Error (5101，result：2）");
    EXPECT_NE(members().getOne(APPLICANT), nullptr);
    EXPECT_EQ(notes->take(), Calls{});

    // The applicant is gone: the acceptance is refused with 3 and the stale application cleaned up.
    reply(P::ALLIANCE_MEMBER_INFO, WireBytes().u16(6).u16(3).u32(APPLICANT));
    EXPECT_EQ(dialog(), "Error (5101，result：3）");
    EXPECT_EQ(notes->take(), Calls{"IAllianceRequest(2)"});
    // Result 3 has the same store effect and notice as a successful acceptance, but the answer is
    // not kept and the main page is not asked for again.
    EXPECT_TRUE(requests().list().empty());
    EXPECT_TRUE(requests().alliancelist().empty());
    EXPECT_EQ(game::AllianceMemberInfoData::getInstance().allianceMemberVo(), nullptr);
    EXPECT_TRUE(sentProtocols().empty());
}

}  // namespace
}  // namespace alliancetest
