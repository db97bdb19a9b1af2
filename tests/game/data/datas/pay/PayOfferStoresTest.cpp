// The offers for real money: the recharge tiers, the gift packs and the
// cumulative-recharge goals.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/pay/data/PayDirectData.h"

namespace {

using game::PayGiftData;
using game::PayGiftReceiveVo;
using Ids = std::vector<uint32_t>;

// An end time with this value marks an offer as permanent. The goal cases below tell permanent and
// timed goals apart by it.
constexpr uint32_t NO_END = 2000000000;
// Large enough that a creation time one day and one second earlier, 913599, is still positive and
// fits the unsigned field.
constexpr int64_t NOW = 1000000;

std::shared_ptr<PayGiftReceiveVo> offer(uint32_t id, uint32_t start, uint32_t end, uint32_t place = 0) {
    auto vo = std::make_shared<PayGiftReceiveVo>();
    vo->idData = id;
    vo->nStartTime = start;
    vo->nEndTime = end;
    // The packs are sorted by this field, lowest first.
    vo->nData3 = place;
    return vo;
}

std::shared_ptr<PayGiftReceiveVo> goal(uint32_t id, uint32_t end, uint32_t got, uint32_t max,
                                       uint32_t amount = 100) {
    auto vo = offer(id, 0, end);
    // A goal has claims left while the count got is below the maximum. Got 2 of 2 is used up, 0 of
    // 1 is open.
    vo->nGotCount = got;
    vo->nMaxGetCount = max;
    // The default of 100 keeps this from being 0, because a permanent goal with amount 0 is a case
    // of its own in listTotal().
    vo->nData2 = amount;
    return vo;
}

class PayOfferStoresTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        // The base set-up runs first, then the clock and the player are put in place. Packs timed
        // from creation read both when they are filed.
        StoreTest::SetUp();
        setNow(NOW);
        game::CityData::player = std::make_shared<game::PlayerVo>();
    }
    PayGiftData& gifts = PayGiftData::getInstance();
};

TEST_F(PayOfferStoresTest, TiersKeepTheirFirstPlace) {
    auto& tiers = game::PayDirectData::getInstance();
    // Id 3 comes twice. The second filing must neither list it again nor move it behind 1.
    for (uint32_t id : {3u, 1u, 3u}) {
        auto tier = std::make_shared<game::PayDirectVo>();
        tier->idPay = id;
        tier->nPrice = id * 100;
        tiers.updatePayId(tier);
    }
    EXPECT_EQ(tiers.payIdList(), (Ids{3, 1}));
    // Removal takes a record and not an id, so the tier is looked up first and must be held at
    // this point.
    tiers.removeOne(*tiers.getOnePayVo(3));
    EXPECT_EQ(tiers.payIdList(), Ids{1});
    // Set by hand so that the logout has a flag to clear.
    tiers.initCheckBo = true;
    storetest::logout();
    EXPECT_TRUE(tiers.payIdList().empty());
    EXPECT_FALSE(tiers.initCheckBo) << "the tier page asks again after the next login";
}

// With places 3, 1 and 2 the order is first 8, 9, 7. Filing 7 again with place 0 moves it to the
// front, unlike a tier, which keeps its place.
TEST_F(PayOfferStoresTest, PacksAreListedByTheirPlace) {
    gifts.updateGift(offer(7, 0, NO_END, 3));
    gifts.updateGift(offer(8, 0, NO_END, 1));
    gifts.updateGift(offer(9, 0, NO_END, 2));
    auto again = offer(7, 0, NO_END, 0);
    gifts.updateGift(again);
    EXPECT_EQ(gifts.listGift(), (Ids{7, 8, 9})) << "the replaced pack's place is 0 now";
    EXPECT_EQ(gifts.getGiftVo(7), again);
    // This is a new object with another end time and place than the pack held, so the removal goes
    // by the id alone.
    gifts.removeGift(*offer(8, 0, 0));
    EXPECT_EQ(gifts.listGift(), (Ids{7, 9}));
}

TEST_F(PayOfferStoresTest, APackTimedFromCreationRunsForItsLengthFromThePlayersCreation) {
    // The end is creation plus 86400. Created at NOW - 86401 the pack ended at 999999 and is
    // dropped. Created at NOW - 86400 it ends exactly at NOW and is still kept.
    struct Case {
        int64_t created;
        bool kept;
    } cases[] = {{NOW - 86400 - 1, false}, {NOW - 86400, true}, {NOW - 100, true}};
    for (const Case& c : cases) {
        gifts.dataDispose();
        // Has to be set before the pack is filed, since the filing turns the length into real
        // times.
        game::CityData::player->createTime = static_cast<uint32_t>(c.created);
        gifts.updateGift(offer(5, PayGiftReceiveVo::FROM_CREATION, 86400));
        auto held = gifts.getGiftVo(5);
        ASSERT_EQ(held != nullptr, c.kept) << c.created;
        if (!held) continue;
        // The held record carries absolute times: the marker in the start field and the length in
        // the end field have been replaced.
        EXPECT_EQ(held->nStartTime, c.created);
        EXPECT_EQ(held->nEndTime, c.created + 86400);
    }
    gifts.updateGift(offer(6, 0, NO_END));
    game::CityData::player->createTime = 0;
    // Creation 0 plus length 10 ends at 10, long before NOW, so this pack is refused and the
    // lookup must still find the one filed just before.
    gifts.updateGift(offer(6, PayGiftReceiveVo::FROM_CREATION, 10));
    EXPECT_EQ(gifts.getGiftVo(6)->nStartTime, 0u) << "an expired pack leaves the one filed before";
}

TEST_F(PayOfferStoresTest, GoalsShowTheFirstPermanentAndTheFirstTimedWithClaimsLeft) {
    // At most one permanent and one timed goal are listed. A permanent goal with amount 0 takes
    // the permanent place without being shown, so goal 2 behind it stays hidden. The same happens
    // with the timed goal of id 0: it counts as the first one found, and goal 5 is not listed in
    // its stead.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<PayGiftReceiveVo>> goals;
        Ids expected;
    } cases[] = {
        {"none", {}, {}},
        {"both kinds", {goal(1, NO_END, 0, 1), goal(2, NOW + 10, 0, 1), goal(3, NO_END, 0, 1)}, {1, 2}},
        {"a permanent goal without amount ends the search",
         {goal(1, NO_END, 0, 1, 0), goal(2, NO_END, 0, 1)},
         {}},
        {"claimed permanent goals are passed over", {goal(1, NO_END, 1, 1), goal(2, NO_END, 0, 1)}, {2}},
        {"ended and claimed timed goals are passed over",
         {goal(1, NOW - 1, 0, 1), goal(2, NOW + 5, 2, 2), goal(3, NOW + 9, 0, 1)},
         {3}},
        {"a timed goal not started yet counts", {goal(4, NOW + 99999, 0, 3)}, {4}},
        {"an id of 0 is not shown", {goal(0, NOW + 5, 0, 1), goal(5, NOW + 6, 0, 1)}, {}},
    };
    for (const Case& c : cases) {
        gifts.dataDispose();
        // Filed in the order of the row, because "first" means the first one filed.
        for (const auto& g : c.goals) gifts.updateTotal(g);
        EXPECT_EQ(gifts.listTotal(), c.expected) << c.name;
    }
}

TEST_F(PayOfferStoresTest, LogoutEmptiesTheOffersAndTheAnsweredFlags) {
    gifts.updateGift(offer(7, 0, NO_END));
    gifts.updateTotal(goal(1, NO_END, 0, 1));
    // Both flags are raised by hand, since no server answers in this test.
    gifts.initCheckGiftBo = true;
    gifts.initCheckTotalBo = true;
    storetest::logout();
    EXPECT_TRUE(gifts.listGift().empty());
    EXPECT_EQ(gifts.getTotalVo(1), nullptr);
    EXPECT_FALSE(gifts.initCheckGiftBo);
    EXPECT_FALSE(gifts.initCheckTotalBo) << "the next account's goals are asked for again";
}

}  // namespace
