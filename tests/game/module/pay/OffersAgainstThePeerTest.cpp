// The recharge tiers, the gift packs, the cumulative-recharge goals and the
// free-gold goals against the local test peer: lists that come in frames tell
// their views once, at their end; claims follow the server; a refused claim
// shows its error and leaves the goal as it was; the recharge window asks for
// what its tabs show; a payment changes nothing until the server's pushes.

#include <gtest/gtest.h>

#include "RechargeSamples.h"
#include "engine/display/JList.h"
#include "engine/loading/Resource.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/freeMoney/logic/FreeNetLogic.h"
#include "game/module/pay/data/PayDirectData.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/view/AwardBuyPage.h"
#include "game/module/pay/view/AwardBuyPageListItem.h"
#include "game/module/pay/view/MoneyBuyPage.h"
#include "game/module/support/PanelStage.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "game/platform/Platform.h"
#include "game/platform/PlatformLogic.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/sdk/PaymentRecorder.h"
#include "peer/PeerPlayerState.h"

namespace {

using game::BuyNetLogic;
using testpeer::PeerOffers;

// Drives the real client data and net logic against a peer whose offers are seeded before login.
// The tests then pass run() a table of steps: an action, the view notices it must cause, the
// refusals it must show and a check of the client's data. Steps of one table share the session, so
// a later step builds on what an earlier one claimed, bought or removed.
class OffersAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    // The base set-up comes first, since the rows below are written into its economy. Tests log in
    // afterwards, so the peer already holds these offers when the client first asks.
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        // Read once, so that the packs and goals share one window: it began 10 seconds ago and
        // ends in an hour, which keeps them running for the whole test.
        const uint32_t now = serverSeconds();
        // The words the tests rely on are the first four and the sixth: id, price in cents, gold,
        // extra gold and times bought. Tier 12 thus costs 999 and yields 1100 + 100 gold, and tier
        // 13 has been bought once already.
        economy->offers.tiers = {{11, 499, 500, 0, 1, 0, 0, 5, 0, 0, 0},
                                 {12, 999, 1100, 100, 0, 0, 0, 5, 0, 0, 0},
                                 {13, 4999, 6000, 600, 0, 1, 0, 5, 0, 0, 0}};
        // Packs: the place in the list is the third data word.
        economy->offers.packs = {{21, 0, 1, now - 10, now + 3600, 499, 500, 2, {{700027, 0, 0, 3}}},
                                 {22, 0, 1, now - 10, now + 3600, 999, 900, 1, {}}};
        // Goals: recharged, to reach.
        economy->offers.goals = {{31, 0, 1, now - 10, now + 3600, 600, 500, 0, {{700027, 0, 0, 1}}},
                                 {32, 0, 2, now - 10, now + 3600, 600, 1000, 0, {}}};
        // Goal 4 stands at 3 of 3 and can be claimed; goal 5 stands at 1 of 5 and must be refused.
        // Both start with state 0, not taken.
        economy->offers.freeGoals = {{4, 0, 3, 3, 700027, 0, 0, 1}, {5, 0, 1, 5, 700028, 0, 0, 2}};
    }
};

TEST_F(OffersAgainstThePeerTest, TheTiersComeInPagesAndTellTheViewsOnceAtTheEnd) {
    loginAndSettle();
    auto& tiers = game::PayDirectData::getInstance();
    // Login alone must not load the tiers; otherwise the first step would pass on data that its
    // query did not bring.
    EXPECT_FALSE(tiers.initCheckBo);
    // The fields of a step are its name, the action, the notices expected, the refusals expected
    // and the check. A single IPayDirect in the first step is what shows that the separate pages
    // do not tell the views one by one.
    run({
        {"three tiers in two pages and a closing frame",
         [] { BuyNetLogic::payDirectQuery(); },
         {"IPayDirect"},
         {},
         [&] {
             EXPECT_TRUE(tiers.initCheckBo);
             EXPECT_EQ(tiers.payIdList(), (std::vector<uint32_t>{11, 12, 13}));
             // These are the third and sixth words of the seeded rows, so the check also shows
             // that the words keep their places on the way to the client.
             EXPECT_EQ(tiers.getOnePayVo(12)->nVas, 1100u);
             EXPECT_EQ(tiers.getOnePayVo(13)->nBoughtCount, 1u);
         }},
        {"a tier the server adds",
         [&] {
             // Kind 3 adds a tier without a query: the list grows from three to four and the views
             // hear of it once.
             push(PeerOffers::tierFrame(3, 0, {{14, 99, 100, 0, 0, 0, 0, 1, 0, 0, 0}}));
         },
         {"IPayDirect"},
         {},
         [&] { EXPECT_EQ(tiers.payIdList().size(), 4u); }},
        {"a tier the server takes away",
         [&] {
             // Kind 4 takes a tier away by its id alone, so the other words of the row stay 0.
             push(PeerOffers::tierFrame(4, 0, {{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
         },
         {"IPayDirect"},
         {},
         [&] { EXPECT_FALSE(tiers.getOnePayVo(11)); }},
    });
}

// The steps depend on their order: goal 31 has to be claimed once, using up its single claim,
// before the second claim can be refused as all taken. Goal 32 is refused for another reason, 600
// recharged of 1000. Refusals expect no notice, and the check after them reads the old count.
TEST_F(OffersAgainstThePeerTest, PacksAndGoalsFollowTheServerAndRefusedClaimsChangeNothing) {
    loginAndSettle();
    auto& offers = game::PayGiftData::getInstance();
    // The start-up batch asked for the packs.
    EXPECT_TRUE(offers.initCheckGiftBo);
    // The order follows the packs' place word, not their ids or the order of seeding: pack 22 has
    // place 1 and pack 21 has place 2.
    EXPECT_EQ(offers.listGift(), (std::vector<uint32_t>{22, 21}));
    EXPECT_EQ(offers.getGiftVo(21)->stItem.size(), 1u);
    // Packs and goals share one data store and one message, so a change to either tells both
    // interfaces.
    const std::vector<std::string> told = {"IPayGift", "IPayTotal"};
    run({
        {"the goals, told once at the end of the query",
         [] { BuyNetLogic::payGiftTotalQuery(); },
         told,
         {},
         [&] {
             EXPECT_TRUE(offers.initCheckTotalBo);
             // Goal 31 needs 500 and has 600, so it is open to a claim; goal 32 allows two claims
             // but is not reached.
             EXPECT_EQ(offers.getTotalVo(31)->nData2, 500u);
             EXPECT_EQ(offers.getTotalVo(32)->nMaxGetCount, 2u);
         }},
        {"a goal reached is claimed",
         [] { BuyNetLogic::payGiftTotalGet(31); },
         told,
         {},
         [&] { EXPECT_EQ(offers.getTotalVo(31)->nGotCount, 1u); }},
        {"a goal whose rewards are all taken is refused",
         [] { BuyNetLogic::payGiftTotalGet(31); },
         {},
         refusal(5118, PeerOffers::ALL_TAKEN),
         [&] { EXPECT_EQ(offers.getTotalVo(31)->nGotCount, 1u); }},
        {"a goal not reached is refused",
         [] { BuyNetLogic::payGiftTotalGet(32); },
         {},
         refusal(5118, PeerOffers::NOT_REACHED),
         [&] { EXPECT_EQ(offers.getTotalVo(32)->nGotCount, 0u); }},
        {"a goal the server has not is refused",
         [] { BuyNetLogic::payGiftTotalGet(99); },
         {},
         refusal(5118, PeerOffers::NO_GOAL),
         [&] { EXPECT_FALSE(offers.getTotalVo(99)); }},
        {"a pack the server takes away",
         [&] {
             // A removal is matched by id, so the other fields keep their defaults.
             PeerOffers::Offer gone;
             gone.id = 21;
             push(PeerOffers::offerFrame(4, 0, gone));
         },
         told,
         {},
         [&] { EXPECT_EQ(offers.listGift(), (std::vector<uint32_t>{22})); }},
    });
}

// Keeps the two halves of a purchase apart. PlatformLogic::payment only hands the order to the
// platform, while settle plays the server's part later and causes the pushes that change tiers,
// goals and cash.
TEST_F(OffersAgainstThePeerTest, APaymentChangesNothingUntilTheServerPushesWhatItBought) {
    loginAndSettle();
    // With this platform the payments end in PaymentRecorder, which is cleared next so that the
    // count of one below belongs to this test.
    game::PlatformManager::resetForTests(std::make_shared<game::Platform>());
    game::PaymentRecorder::clear();
    auto& tiers = game::PayDirectData::getInstance();
    auto& offers = game::PayGiftData::getInstance();
    const std::vector<std::string> told = {"IPayGift", "IPayTotal"};
    // Lives outside the steps because the purchase step sets it and the later steps measure their
    // gain from it.
    uint32_t cash = 0;
    // settlePayment pushes the offers that changed and returns the gold earned, but does not
    // credit it; the gain that follows does. Without that second call the cash checks would fail.
    auto settle = [&](uint32_t id, uint32_t cents) {
        const uint32_t gold = economy->offers.settlePayment(connection(), id, cents);
        state->gain(connection(), testpeer::PeerPlayerState::GOLD, gold, serverSeconds());
    };
    run({
        {"the tiers", [] { BuyNetLogic::payDirectQuery(); }, {"IPayDirect"}},
        {"the goals", [] { BuyNetLogic::payGiftTotalQuery(); }, told},
        {"a tier bought: one payment handed over, nothing sent, nothing changed",
         [&] {
             // Taken just before the payment, so the checks below see nothing but what the
             // purchase brings.
             cash = game::CityData::player->cash;
             game::PlatformLogic::payment(12, 999);
         },
         {},
         {},
         [&] {
             // An assertion that stops the check, because the next line reads the first payment.
             ASSERT_EQ(game::PaymentRecorder::payments().size(), 1u);
             EXPECT_EQ(game::PaymentRecorder::payments()[0].itemName, "元宝999");
             EXPECT_EQ(tiers.getOnePayVo(12)->nBoughtCount, 0u);
             // Still the seeded 600: handing over a payment must not count towards a goal.
             EXPECT_EQ(offers.getTotalVo(31)->nData1, 600u);
             EXPECT_EQ(game::CityData::player->cash, cash);
         }},
        {"the server's pushes for the tier: bought once more, every goal nearer, the gold",
         [&] { settle(12, 999); },
         {"IPayDirect", "IPayGift", "IPayTotal", "IPayGift", "IPayTotal"},
         {},
         [&] {
             EXPECT_EQ(tiers.getOnePayVo(12)->nBoughtCount, 1u);
             // 600 + 999 cents = 1599. Both goals grow by the price paid, and the pair of notices
             // comes twice because there are two goals.
             EXPECT_EQ(offers.getTotalVo(31)->nData1, 1599u);
             EXPECT_EQ(offers.getTotalVo(32)->nData1, 1599u);
             // The third and fourth words of tier 12, its gold and its extra gold, are credited
             // together.
             EXPECT_EQ(game::CityData::player->cash, cash + 1100 + 100);
         }},
        {"the server's pushes for a pack: sold out, every goal nearer",
         [&] { settle(21, 499); },
         {"IPayGift", "IPayTotal", "IPayGift", "IPayTotal", "IPayGift", "IPayTotal"},
         {},
         [&] {
             // Pack 21 may be bought once, so this purchase uses it up and it leaves the list.
             // That makes three pairs of notices: one for the pack and one for each of the two
             // goals.
             EXPECT_EQ(offers.listGift(), (std::vector<uint32_t>{22}));
             // 1599 from the step before plus 499 for the pack gives 2098.
             EXPECT_EQ(offers.getTotalVo(32)->nData1, 2098u);
             // 1200 from the tier plus 500, the pack's second data word.
             EXPECT_EQ(game::CityData::player->cash, cash + 1200 + 500);
         }},
    });
    EXPECT_EQ(economy->offers.settlePayment(connection(), 99, 100), 0u) << "an offer the server has not";
    // The recorder and the platform manager outlive the test, so both are put back for the tests
    // that follow.
    game::PaymentRecorder::clear();
    game::PlatformManager::resetForTests();
}

// Uses the peer's pay(), which does in one call what the test above does by hand in settle, and
// adds the VIP points. The second half pushes a pack the client never asked for.
TEST_F(OffersAgainstThePeerTest, ThePeerSettlesAPaymentWithTheGoldAndTheVipPointsAndPushesNewPacks) {
    loginAndSettle();
    BuyNetLogic::payDirectQuery();
    // The answer arrives while the connection is pumped. The wait is also needed because the tier
    // is dereferenced further down.
    ASSERT_TRUE(pump([] { return game::PayDirectData::getInstance().getOnePayVo(12) != nullptr; }));
    const uint32_t cash = game::CityData::player->cash;
    // Like the cash, read before the payment so that the gain can be measured.
    const uint32_t points = economy->vip.vip[1];
    EXPECT_EQ(economy->offers.pay(*state, economy->vip, 12, 999), 1100u + 100);
    ASSERT_TRUE(pump([&] { return game::CityData::player->cash == cash + 1200; })) << "the gold credited";
    // The points grow by the gold received, 1100 + 100 = 1200, and not by the 999 cents paid.
    ASSERT_TRUE(pump([&] { return game::CityData::player->vipExp == points + 1200; })) << "the VIP points";
    EXPECT_EQ(game::PayDirectData::getInstance().getOnePayVo(12)->nBoughtCount, 1u);
    EXPECT_EQ(economy->offers.pay(*state, economy->vip, 99, 100), 0u) << "an offer the peer has not";

    testpeer::PeerOffers::Offer fresh;
    // Id 23 is not among the seeded packs, so finding it on the client proves that the push
    // brought it.
    fresh.id = 23;
    fresh.maxGetCount = 1;
    fresh.endTime = 2000000000;
    fresh.data1 = 600;
    ASSERT_TRUE(economy->offers.pushPack(fresh));
    ASSERT_TRUE(pump([] { return game::PayGiftData::getInstance().getGiftVo(23) != nullptr; }))
        << "a pack pushed joins the packs";
}

TEST_F(OffersAgainstThePeerTest, TheRechargeWindowAsksForTiersOnceAndForGoalsAtEachShowing) {
    featuretest::PanelStage stage;
    // The skip comes before the shared pools are touched, so there is nothing to put back on this
    // path.
    if (!stage.open()) GTEST_SKIP() << "no sample app folder";
    auto rows = std::make_shared<game::MyStaticData>();
    paytest::rechargeRows(*rows);
    engine::Pools::staticData = rows;
    // Kept to be restored at the end, since the pools are shared with the other tests.
    const auto resource = engine::Pools::resource;
    engine::Pools::resource = std::make_shared<engine::Resource>(stage.juggler);  // the cards' pictures
    loginAndSettle();
    game::PlatformManager::getInstance().setPlatformStateResume(true);
    // Filled by the first step and used by the helpers below, which capture it by reference and so
    // must not run before that step.
    std::shared_ptr<game::BuySkin> skin;
    // Reads the ids a tab's list really holds rather than the data store's, so a page that loaded
    // but did not refresh would show up. A page without a list gives an empty result.
    auto ids = [&](int tab) {
        std::vector<uint32_t> out;
        auto page = std::dynamic_pointer_cast<game::OfferListPage>(skin->pages()[size_t(tab)]);
        if (page && page->list())
            for (const auto& id : page->list()->datas()) out.push_back(std::any_cast<uint32_t>(id));
        return out;
    };
    auto select = [&](int tab) { skin->tabs()->setSelectedIndex(tab); };
    const std::vector<std::string> told = {"IPayGift", "IPayTotal"};
    run({
        {"the window opens on its packs, asked for at login already",
         [&] {
             paytest::openRecharge(0);
             auto window =
                 std::dynamic_pointer_cast<game::BuyMediator>(engine::PanelManager::instance().getPanel(
                     engine::Mediator::classNameOf<game::BuyMediator>()));
             ASSERT_TRUE(window);
             skin = window->skin();
         },
         {}},
        {"the tiers, while none is loaded",
         [&] { select(1); },
         {"IPayDirect"},
         {},
         [&] {
             EXPECT_EQ(ids(1), (std::vector<uint32_t>{11, 12, 13}));
         }},
        {"the goals", [&] { select(2); }, told, {}, [&] { EXPECT_EQ(ids(2), (std::vector<uint32_t>{31})); }},
        {"the tiers again: loaded, not asked", [&] { select(1); }, {}},
        {"the goals at their second showing", [&] { select(2); }, told},
        {"a claim names its goal; the goal whose claims are used up goes",
         [&] {
             // The only card at this point is goal 31, with 600 recharged of 500, which is why its
             // claim button must be enabled.
             auto card = std::dynamic_pointer_cast<game::AwardBuyPageListItem>(
                 std::dynamic_pointer_cast<game::AwardBuyPage>(skin->pages()[2])->list()->getItemByIndex(0));
             ASSERT_TRUE(card);
             EXPECT_TRUE(card->claimButton()->enabled());
             card->onClaim();
         },
         told,
         {},
         [&] {
             EXPECT_EQ(game::PayGiftData::getInstance().getTotalVo(31)->nGotCount, 1u);
             // Goal 32 was not listed while goal 31 still had a claim left; it takes the place
             // once 31 is used up.
             EXPECT_EQ(ids(2), (std::vector<uint32_t>{32}));
         }},
    });
    // The test's own hold on the window's skin is let go before the stage closes, and the pools
    // are reset after that.
    skin.reset();
    stage.close();
    engine::Pools::resource = resource;
    engine::Pools::staticData.reset();
}

// Goal 4 is claimed first so that the second claim meets a taken goal. The three refusals of
// message 5119 differ in their code, and none of them may tell the views or change a state.
TEST_F(OffersAgainstThePeerTest, FreeGoldGoalsAreClaimedOnceAndOnlyWhenReached) {
    loginAndSettle();
    auto& goals = game::FreeGoldData::getInstance();
    run({
        {"the goals",
         [] { game::FreeNetLogic::queryAward(); },
         {"IFreeGold"},
         {},
         [&] {
             EXPECT_EQ(goals.listData(), (std::vector<uint32_t>{4, 5}));
             // The fourth word of the seeded row is the target; the third, 1, is how far the
             // player has come.
             EXPECT_EQ(goals.getOne(5)->nGoal, 5u);
         }},
        {"a goal reached is claimed and marked taken",
         [] { game::FreeNetLogic::requstAward4(4); },
         {"IFreeGold"},
         {},
         [&] { EXPECT_EQ(goals.getOne(4)->sState, game::FreeGoldVo::STATE_TAKEN); }},
        {"the same goal again is refused",
         [] { game::FreeNetLogic::requstAward4(4); },
         {},
         refusal(5119, PeerOffers::ALL_TAKEN),
         [&] { EXPECT_EQ(goals.getOne(4)->sState, game::FreeGoldVo::STATE_TAKEN); }},
        {"a goal not reached is refused and stays open",
         [] { game::FreeNetLogic::requstAward4(5); },
         {},
         refusal(5119, PeerOffers::NOT_REACHED),
         [&] { EXPECT_EQ(goals.getOne(5)->sState, 0u); }},
        {"a goal the server has not is refused",
         [] { game::FreeNetLogic::requstAward4(9); },
         {},
         refusal(5119, PeerOffers::NO_GOAL),
         [&] { EXPECT_FALSE(goals.getOne(9)); }},
    });
}

}  // namespace
