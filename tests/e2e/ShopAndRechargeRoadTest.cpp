// The shop, bag and recharge roads in the headless client against the sample
// world of the local test peer, pressed as a finger would: the start-up
// requests for the VIP record, the equipment, the packs, the gold shop and the
// bag; four speed-ups bought in the shop and all of them used from the bag;
// and a recharge from the HUD's gold button, whose payment sends no game
// frame until the peer pushes what it bought, past a VIP level.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint16_t SYSTEM = 5001, VIP_INFO = 5021, SHOP_INFO = 5029, ITEM_INFO = 5031, EQUIPMENT = 5032;
constexpr uint16_t PAY_DIRECT = 5117, PAY_GIFT = 5118;
constexpr uint16_t GET_ITEM_LIST = 103;
// The gold shop's five-minute speed-up and the sample's dearest tier.
constexpr uint32_t SPEED_UP = 400001, SPEED_UP_SECONDS = 300;
constexpr uint32_t TIER = 3, TIER_CENTS = 6800;

class ShopAndRechargeRoadTest : public SampleWorldRoadTest {
protected:
    void signInToCity() {
        ASSERT_NO_FATAL_FAILURE(SampleWorldRoadTest::signInToCity());
        ASSERT_TRUE(until([&] { return batchSent(0); })) << "the initial batch";
        shot("shop-city");
    }
    // The game frames the client has sent but the keep-alive's.
    size_t gameFramesSent() const {
        size_t count = 0;
        for (const auto& frame : peer->frames()) {
            if (frame.role != testpeer::Role::Game) continue;
            const std::vector<uint8_t> body = bodyOf(frame);
            const bool keepAlive =
                frame.protocol == SYSTEM && body.size() >= 2 && body[0] == 1 && body[1] == 0;
            if (!keepAlive) ++count;
        }
        return count;
    }
    const testpeer::PeerFrames::Item* boughtStack() const {
        for (const auto& item : world->items.bag)
            if (item.itemType == SPEED_UP && item.data1 == SPEED_UP_SECONDS) return &item;
        return nullptr;
    }
};

TEST_F(ShopAndRechargeRoadTest, TheStartUpAsksForVipEquipmentPacksTheGoldShopAndTheBag) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    auto zeros = [](std::vector<uint8_t> head, size_t count) {
        head.insert(head.end(), count, 0);
        return head;
    };
    ASSERT_FALSE(bodies(VIP_INFO).empty());
    EXPECT_EQ(bodies(VIP_INFO).front(), zeros({1, 0}, 26));
    ASSERT_FALSE(bodies(EQUIPMENT).empty());
    EXPECT_EQ(bodies(EQUIPMENT).front(), zeros({1, 0}, 18));
    ASSERT_FALSE(bodies(PAY_GIFT).empty());
    EXPECT_EQ(bodies(PAY_GIFT).front(), zeros({1, 0}, 42));
    ASSERT_FALSE(bodies(SHOP_INFO).empty());
    EXPECT_EQ(bodies(SHOP_INFO).front(), zeros({1, 0, 0, 0, 0xE9, 0x03, 0, 0}, 28));
    const auto requests = requestsAfterCitySelection(0);
    EXPECT_NE(std::find(requests.begin(), requests.end(), Request{SYSTEM, GET_ITEM_LIST}), requests.end())
        << "the bag by the system message";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ShopAndRechargeRoadTest, BuyFourSpeedUpsInTheShopThenUseThemAllFromTheBag) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_FALSE(boughtStack()) << "none held before";
    const uint32_t gold = playerState->amount(testpeer::PeerPlayerState::GOLD);
    ASSERT_TRUE(pressWhenShown("button_Backpack")) << "the HUD's bag button";
    ASSERT_TRUE(shownSoon("game::ShopBagMediator")) << "the shop window";
    ASSERT_TRUE(pressWhenShown("shop:subTab:2")) << "the speed-ups";
    ASSERT_TRUE(settle());
    shot("shop-speedups");
    ASSERT_TRUE(pressWhenShown("shop:buy:1001&400001&300&0&1"));
    ASSERT_TRUE(shownSoon("chooser:plus")) << "the quantity chooser";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pressWhenShown("chooser:plus"));
    ASSERT_TRUE(settle());
    shot("shop-chooser-4");
    ASSERT_TRUE(pressWhenShown("chooser:buy"));
    ASSERT_TRUE(shownSoon("alertYes")) << "the reminder";
    shot("shop-reminder");
    ASSERT_TRUE(pressWhenShown("alertYes"));

    // One purchase: action 5, shop 1001, the goods, 4 packs of one, not used.
    ASSERT_TRUE(until([&] { return bodies(SHOP_INFO).size() >= 2; }));
    EXPECT_EQ(bodies(SHOP_INFO).back(), Words()
                                            .u16(5)
                                            .u16(0)
                                            .u32(1001)
                                            .u32(SPEED_UP)
                                            .u32(SPEED_UP_SECONDS)
                                            .u32(0)
                                            .u32(4)
                                            .u32(0)
                                            .u32(1)
                                            .u32(0)
                                            .bytes);
    ASSERT_TRUE(until([&] { return boughtStack() != nullptr; })) << "the peer's bag";
    EXPECT_EQ(boughtStack()->amount, 4u);
    EXPECT_EQ(playerState->amount(testpeer::PeerPlayerState::GOLD), gold - 4 * 10);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("shop-bought");

    const uint64_t id = boughtStack()->id;
    ASSERT_TRUE(pressWhenShown("shopBag:tab:bag"));
    ASSERT_TRUE(pressWhenShown("bag:subTab:2")) << "the bag's speed-ups";
    const std::string useAll = "bag:useAll:" + std::to_string(id);
    ASSERT_TRUE(shownSoon(useAll)) << "the bought stack in the bag";
    shot("bag-speedups");
    const size_t uses = bodies(ITEM_INFO).size();
    ASSERT_TRUE(pressWhenShown(useAll));
    // One use of all four: action 7, item type 0 in the head, one item a pack, one record of the stack.
    ASSERT_TRUE(until([&] { return bodies(ITEM_INFO).size() > uses; }));
    EXPECT_EQ(bodies(ITEM_INFO).back(), Words()
                                            .u16(7)
                                            .u16(0)
                                            .u32(0)
                                            .u64(id)
                                            .u32(0)
                                            .u32(4)
                                            .u32(0)
                                            .u32(0)
                                            .u32(1)
                                            .u16(0)
                                            .u16(1)
                                            .u64(id)
                                            .u32(SPEED_UP)
                                            .u32(4)
                                            .u32(0)
                                            .u32(SPEED_UP_SECONDS)
                                            .u32(0)
                                            .bytes);
    ASSERT_TRUE(until([&] { return boughtStack() == nullptr; })) << "the stack used up";
    ASSERT_TRUE(settle());
    shot("bag-used-toast");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find " + useAll)) << "the used stack left the bag";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(ShopAndRechargeRoadTest, RechargeFromTheHudsGoldButtonUntilThePeerPushesWhatWasBought) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(shownSoon("button_Backpack")) << "the HUD's bottom bar";
    ASSERT_TRUE(pressWhenShown("btn_gold")) << "the HUD's gold button";
    ASSERT_TRUE(shownSoon("buyTab1")) << "the recharge window";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find button_Backpack")) << "the bottom bar hides under the window";
    shot("recharge-hot");

    ASSERT_TRUE(pressWhenShown("buyTab1"));
    ASSERT_TRUE(until([&] { return !bodies(PAY_DIRECT).empty(); })) << "the tiers asked for";
    const std::string buy = "moneyBuyBuy" + std::to_string(TIER);
    ASSERT_TRUE(shownSoon(buy)) << "the peer's tiers";
    ASSERT_TRUE(pressWhenShown("buyTab0"));
    ASSERT_TRUE(pressWhenShown("buyTab1"));
    ASSERT_TRUE(shownSoon(buy));
    EXPECT_EQ(bodies(PAY_DIRECT),
              (std::vector<std::vector<uint8_t>>{Words().u16(1).u16(0).u32(0).u32(0).bytes}))
        << "the tier tab asks once";
    shot("recharge-tiers");

    const size_t sent = gameFramesSent();
    const size_t from = client->lines().size();
    ASSERT_TRUE(pressWhenShown(buy));
    // The sample build signs in through the publisher's adapter: the purchase goes to its SDK's desktop
    // stand-in, which keeps its record: the product, its price and the order's tie to city and tier.
    const auto paid = awaitLine("the publisher's purchase of 元宝" + std::to_string(TIER_CENTS) + " for " +
                                    std::to_string(TIER_CENTS / 100) + " (",
                                from);
    ASSERT_TRUE(paid) << "the payment handed to the platform";
    EXPECT_NE(client->lines()[*paid].find("-" + std::to_string(TIER) + ") is not offered on the desktop"),
              std::string::npos)
        << client->lines()[*paid];
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    EXPECT_EQ(gameFramesSent(), sent) << "a payment sends no game frame";

    // The server's pushes: the tier bought, the goals nearer, the gold and the VIP points past level 5.
    const uint32_t points = world->economy.vip.vip[1];
    const uint32_t gold = playerState->amount(testpeer::PeerPlayerState::GOLD);
    EXPECT_EQ(world->economy.offers.pay(*playerState, world->economy.vip, TIER, TIER_CENTS), 680u + 100);
    EXPECT_EQ(playerState->amount(testpeer::PeerPlayerState::GOLD), gold + 680 + 100) << "the cash pushed";
    EXPECT_GE(world->economy.vip.vip[1], 1500u) << "past the VIP threshold";
    EXPECT_LT(points, 1500u);
    ASSERT_TRUE(shownSoon("vipLevelUp")) << "the VIP level-up pop-up";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot("recharge-paid-vip-level-up");
    ASSERT_TRUE(pressWhenShown("vipLevelUp:close"));

    ASSERT_TRUE(pressWhenShown("buyClose"));
    ASSERT_TRUE(shownSoon("button_Backpack")) << "closing gives the bottom bar back";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    shot("recharge-closed");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
