// The stores only the alliance reads: members by rank, the last membership
// outcome and settings, applications and invitations, the honour shop's
// wishes and records, the gifts and the alliance's comment board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/module/alliance/data/AllianceCreateInfoData.h"
#include "game/module/alliance/data/AllianceGiftInfoData.h"
#include "game/module/alliance/data/AllianceItemInfoData.h"
#include "game/module/alliance/data/AllianceMemberInfoData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"

namespace {

using game::AllianceItemInfoData;
using game::AllianceItemSignVo;
using game::AllianceMemberListData;
using game::AllianceRequestListData;
using game::AllianceRequestListVo;
using Ids = std::vector<uint32_t>;

// Every call makes a new record, so sending an id again hands the store a second object and not
// the first one edited. Fields other than the id and the rank keep their defaults.
std::shared_ptr<game::AllianceMemberListVo> member(uint32_t id, uint32_t rank) {
    auto vo = std::make_shared<game::AllianceMemberListVo>();
    vo->idUser = id;
    vo->nRank = rank;
    return vo;
}

// The kind is a plain number, so a test can also send one that is neither constant. The name is
// there to tell two records with the same id apart.
std::shared_ptr<AllianceRequestListVo> request(uint32_t id, uint32_t type, const std::string& name = "") {
    auto vo = std::make_shared<AllianceRequestListVo>();
    vo->idUser = id;
    vo->sRequestType = type;
    vo->szName = name;
    return vo;
}

// The fixed 1 and 5 end up in the store's key: wish(300, "Ann") is held as 300_1_0_Ann_5. nCount
// is not part of the key, and passing WITHDRAWN in it turns the record into a removal.
std::shared_ptr<AllianceItemSignVo> wish(uint32_t type, const std::string& signer, uint32_t count = 0) {
    auto vo = std::make_shared<AllianceItemSignVo>();
    vo->idItemType = type;
    vo->nItemData1 = 1;
    vo->nConfigCount = 5;
    vo->szSignerName = signer;
    vo->nCount = count;
    return vo;
}

// The references name singletons that outlive each test object, so tests that count entries rely
// on the stores being empty when they start.
class AllianceStoresTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A fresh city for each test, set after the base set-up so that it replaces whatever that
        // left.
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = 5;
        // changeSign() is given no signer, and the wish test looks for its sign-up under this
        // name, so the two must stay the same.
        game::CityData::cityDataFull->cityName = "Me";
    }
    AllianceMemberListData& members = AllianceMemberListData::getInstance();
    AllianceRequestListData& requests = AllianceRequestListData::getInstance();
    AllianceItemInfoData& shop = AllianceItemInfoData::getInstance();
};

TEST_F(AllianceStoresTest, MembersStandUnderTheirRankInArrivalOrder) {
    // Only the first pair spells out its type. That fixes the element type of the list, and the
    // bare braces after it convert to it.
    for (auto [id, rank] : {std::pair<uint32_t, uint32_t>{1, 5}, {2, 1}, {3, 1}, {4, 3}, {5, 1}})
        members.update(member(id, rank));
    EXPECT_EQ(members.getRankData(5), Ids{1});
    EXPECT_EQ(members.getRankData(1), (Ids{2, 3, 5}));
    EXPECT_EQ(members.getRankData(3), Ids{4});
    // A rank nobody holds reads as an empty list, so callers can walk the result without a check.
    EXPECT_TRUE(members.getRankData(2).empty());

    // A new record for a held id must leave its old rank's list before it is filed again: rank 1
    // goes from {2, 3, 5} to {2, 5} and rank 4 gains 3.
    members.update(member(3, 4));
    EXPECT_EQ(members.getRankData(1), (Ids{2, 5})) << "a held member moves";
    EXPECT_EQ(members.getRankData(4), Ids{3});

    members.update(member(9, 6));
    EXPECT_EQ(members.getOne(9), nullptr) << "a rank outside 1 to 5 is refused";
    EXPECT_TRUE(members.getRankData(6).empty());
}

TEST_F(AllianceStoresTest, ChangingARank) {
    for (auto [id, rank] : {std::pair<uint32_t, uint32_t>{1, 2}, {2, 2}, {3, 2}})
        members.update(member(id, rank));
    struct Case {
        uint32_t user, rank;
        int32_t result;
        Ids rank2;
    } cases[] = {
        {1, 0, -1, {1, 2, 3}},                         // no such rank
        {1, 6, -1, {1, 2, 3}}, {8, 3, -1, {1, 2, 3}},  // not a member
        {1, 2, 1, {2, 3, 1}},                          // its own rank: to the end
        {2, 4, 1, {3, 1}},
    };
    // The rows share one store and run in order. The three refusals leave {1, 2, 3}; moving 1 to
    // its own rank takes it out and appends it, giving {2, 3, 1}; moving 2 to rank 4 leaves {3,
    // 1}. Reordering the rows would change what they have to expect.
    for (const Case& c : cases) {
        EXPECT_EQ(members.changeRank(c.user, c.rank), c.result) << c.user << " to " << c.rank;
        EXPECT_EQ(members.getRankData(2), c.rank2);
    }
    // The member's own record carries the new rank too, so the record and the rank lists agree.
    EXPECT_EQ(members.getOne(2)->nRank, 4u);
    EXPECT_EQ(members.getRankData(4), Ids{2});

    members.remove(members.getOne(3));
    // Removing null is accepted and changes nothing; only member 3 is gone from the rank
    // afterwards.
    members.remove(nullptr);
    EXPECT_EQ(members.getRankData(2), Ids{1});
    // Bound as a reference on purpose: the check after clear() reads through it. If clear()
    // destroyed the rank's list instead of emptying it, a page still holding such a reference
    // would be left dangling.
    const Ids& live = members.getRankData(2);
    members.clear();
    EXPECT_TRUE(live.empty()) << "emptied in place";
    EXPECT_EQ(members.getOne(1), nullptr);
}

TEST_F(AllianceStoresTest, TheLastOutcomeAndSettingsAreCopiesMadeOnFirstUse) {
    auto& outcome = game::AllianceMemberInfoData::getInstance();
    EXPECT_EQ(outcome.allianceMemberVo(), nullptr);
    outcome.addMemberInfo(-1, 2, 3);
    // The pointer is kept across the second call, which overwrites the same object, so the 7 shows
    // up through it without asking the store again.
    auto held = outcome.allianceMemberVo();
    outcome.addMemberInfo(7, 8, 9);
    EXPECT_EQ(outcome.allianceMemberVo(), held) << "the same record, refilled";
    EXPECT_EQ(held->idData1, 7u);

    auto& settings = game::AllianceCreateInfoData::getInstance();
    game::AllianceCreateInfoVo vo;
    vo.szName = "Wolves";
    vo.sIcon = 3;
    settings.addCreateVo(vo);
    EXPECT_EQ(settings.createVo()->szName, "Wolves");
    vo.szName = "Bears";
    EXPECT_EQ(settings.createVo()->szName, "Wolves") << "a copy";

    // Logout takes both back to null, the state before first use, so a reader has to allow for
    // null at either time.
    storetest::logout();
    EXPECT_EQ(outcome.allianceMemberVo(), nullptr);
    EXPECT_EQ(settings.createVo(), nullptr);
}

TEST_F(AllianceStoresTest, ApplicationsAndInvitationsOnBothSides) {
    requests.update(request(1, AllianceRequestListVo::APPLICATION, "first"));
    // update() does not replace the record of an id it already lists. Code that wants to change a
    // held application has to edit that record.
    requests.update(request(1, AllianceRequestListVo::APPLICATION, "again"));
    requests.update(request(2, AllianceRequestListVo::INVITATION));
    requests.update(request(3, 9));
    EXPECT_EQ(requests.list(), Ids{1});
    EXPECT_EQ(requests.getOne(1)->szName, "first") << "a listed id keeps its record";
    EXPECT_EQ(requests.alliancelist(), Ids{2});
    EXPECT_EQ(requests.getNewOne(3), nullptr);

    // The same two kinds sort the player's side into its own pair of lists, separate from the
    // alliance's.
    requests.updateUser(request(10, AllianceRequestListVo::APPLICATION));
    requests.updateUser(request(11, AllianceRequestListVo::INVITATION));
    EXPECT_EQ(requests.userList(), Ids{10});
    EXPECT_EQ(requests.userInviteList(), Ids{11});

    // Each list has its own remover: this one takes from the alliance's applications, the Has
    // variant from its invitations, the Apply variant from the player's applications and
    // findAndRemoveVo from the player's invitations. The unknown id 99 is passed over.
    requests.findAndRemoveAllianceVo(1);
    requests.findAndRemoveAllianceHasVo(2);
    requests.findAndRemoveVo(99);
    EXPECT_TRUE(requests.list().empty());
    EXPECT_TRUE(requests.alliancelist().empty());
    requests.findAndRemoveApplyVo(10);
    requests.findAndRemoveVo(11);
    EXPECT_TRUE(requests.userList().empty());
    EXPECT_EQ(requests.getNewOne(11), nullptr);

    // One entry on each side shows that clearAlliance() leaves the player's lists alone.
    requests.update(request(4, AllianceRequestListVo::APPLICATION));
    requests.updateUser(request(12, AllianceRequestListVo::INVITATION));
    requests.clearAlliance();
    EXPECT_EQ(requests.getOne(4), nullptr);
    EXPECT_EQ(requests.userInviteList(), Ids{12});
    requests.clearUser();
    EXPECT_TRUE(requests.userInviteList().empty());
}

TEST_F(AllianceStoresTest, WishesForOneGoodWithTheirSigners) {
    shop.update(wish(300, "Ann"));
    shop.update(wish(400, "Bo"));
    shop.update(wish(300, "Cy"));
    shop.update(wish(300, "Ann"));
    EXPECT_EQ(shop.wishKeys().size(), 3u) << "one player's wish for one good is one key";
    EXPECT_EQ(shop.wishKeys().front(), "300_1_0_Ann_5");

    // Type, both data values and the amount pick the good, and the signer does not, so Ann and Cy
    // count while Bo's wish for 400 stays out. isSign answers for the name passed in, and is false
    // when none is given.
    auto summary = shop.getSignItemLengthAndIsSign(300, 1, 0, 5, std::string("Cy"));
    EXPECT_EQ(summary.length, 2u);
    EXPECT_TRUE(summary.isSign);
    EXPECT_EQ(summary.names, "Ann\nCy");
    EXPECT_FALSE(shop.getSignItemLengthAndIsSign(300, 1, 0, 5).isSign);
    EXPECT_EQ(shop.getSignItemLengthAndIsSign(300, 1, 0, 6).names, "") << "another amount is another good";

    shop.changeSign(300, 1, 0, 5);
    EXPECT_TRUE(shop.getSignItemLengthAndIsSign(300, 1, 0, 5, std::string("Me")).isSign);
    // Signing had made it three names; cancelling drops the one under the city's name and leaves
    // Ann and Cy.
    shop.changeCancelSign(300, 1, 0, 5);
    EXPECT_EQ(shop.getSignItemLengthAndIsSign(300, 1, 0, 5).length, 2u) << "only the player's own went";

    shop.update(wish(300, "Ann", AllianceItemSignVo::WITHDRAWN));
    // Zed never signed, so there is nothing to withdraw, and the record must not be added as a
    // wish either.
    shop.update(wish(300, "Zed", AllianceItemSignVo::WITHDRAWN));
    EXPECT_EQ(shop.getSignItemLengthAndIsSign(300, 1, 0, 5).names, "Cy");
    // Clears the good for all its signers at once, which leaves the single key for 400.
    shop.clearSingleGood(300, 1, 0, 5);
    EXPECT_EQ(shop.wishKeys().size(), 1u);
    EXPECT_EQ(shop.getSignItemLengthAndIsSign(400, 1, 0, 5).length, 1u);
}

TEST_F(AllianceStoresTest, TheShopRecordsKeepUsageByTypeAndEveryPurchase) {
    auto used = wish(300, "Ann");
    shop.updateRecord(used);
    shop.updateRecord(wish(301, "Bo"));
    auto again = wish(300, "Cy");
    // A second record of type 300 replaces the first but keeps its place, so the list is still
    // {300, 301}.
    shop.updateRecord(again);
    EXPECT_EQ(shop.listRecord(), (Ids{300, 301}));
    EXPECT_EQ(shop.getRecord(300), again);
    shop.updateBoughtRecord(used);
    shop.updateBoughtRecord(used);
    EXPECT_EQ(shop.listBoughtRecord().size(), 2u) << "repeats kept";

    storetest::logout();
    EXPECT_TRUE(shop.listRecord().empty());
    EXPECT_TRUE(shop.listBoughtRecord().empty());
    EXPECT_TRUE(shop.wishKeys().empty());
}

TEST_F(AllianceStoresTest, GiftsAndTheCommentBoard) {
    auto& gifts = game::AllianceGiftInfoData::getInstance();
    // Gift 4 comes twice but is listed once, at its first position. Deleting the unknown id 9 then
    // leaves the list as it was.
    for (int32_t id : {4, 2, 4}) {
        auto gift = std::make_shared<game::AllianceGiftInfoVo>();
        gift->idGift = id;
        gifts.updateInfo(gift);
    }
    gifts.delInfo(9);
    EXPECT_EQ(gifts.giftList(), (std::vector<int32_t>{4, 2}));
    gifts.delInfo(4);
    EXPECT_EQ(gifts.getGiftVo(4), nullptr);

    auto& board = game::AllianceQueryCommentInfoData::getInstance();
    // Null and empty mean different things here: null until a comment arrives, empty once a filled
    // board is cleared. Callers must test the pointer before asking for a size.
    EXPECT_EQ(board.list(), nullptr);
    board.clear();
    EXPECT_EQ(board.list(), nullptr) << "clearing makes no list";
    board.upDate(std::make_shared<game::AllianceQueryCommentReceiveVo>());
    board.upDate(std::make_shared<game::AllianceQueryCommentReceiveVo>());
    // ASSERT and not EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(board.list(), nullptr);
    EXPECT_EQ(board.list()->size(), 2u);
    board.clear();
    ASSERT_NE(board.list(), nullptr);
    EXPECT_TRUE(board.list()->empty());
    storetest::logout();
    EXPECT_EQ(board.list(), nullptr) << "none again until a comment reply";
}

}  // namespace
