// The three shops and the VIP state against the local test peer: each goods
// stream fills only its own shop and tells the shop views once, at its end;
// purchases follow up by shop; the VIP record and the player's VIP values
// follow the server; refusals show their errors and free the buttons, and the
// buy buttons wait for the goods' arrival in the bag, not for the purchase's answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/VIPData.h"
#include "game/data/type/CdFlag.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "game/module/vip/logic/VIPNetLogic.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "game/net/shop/ShopNetLogic.h"
#include "game/net/support/WireBytes.h"

namespace {

using game::ShopNetLogic;
using nettest::WireBytes;
using testpeer::PeerShop;

// Runs the client's shop, bag and VIP calls against a peer stocked in SetUp, and compares what the
// client then holds with what the peer kept and received. A request goes out through ShopNetLogic
// or VIPNetLogic, the answer lands in ShopInfoData, ItemInfoData or VIPData, and the checks read
// it there. Stock, money and cool-down flags carry over from step to step within a test, so the
// amounts expected later depend on the order of the purchases before them.
class ShopAndVipAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        game::AllianceNetLogic::registerHooks();  // an honor purchase asks the alliance for its sign list
        // Each row is shop, item type, two data values, pack size and price, with the stock as a
        // seventh value where there is a limit. Item 700027 is on sale in two shops with different
        // packs and prices, so a lookup that ignored the shop or the pack would find the wrong
        // row.
        economy->shop.goods = {
            {1001, 700027, 0, 0, 1, 20}, {1001, 210001, 20, 0, 1, 35}, {1002, 700027, 0, 0, 5, 30},
            {1002, 700030, 0, 0, 1, 80}, {1002, 300002, 1, 0, 1, 10},  {1003, 700028, 0, 0, 1, 15, 3},
        };
        // Money per shop: 100 pays for two honour packs at 30 but then not for the item at 80.
        economy->shop.allianceMoney = {{1002, 100}, {1003, 40}};
        // The first value reaches the player as vipEndTime, the second as vipExp, and the fourth
        // is the record's nParam4.
        economy->vip.vip = {2000000, 1500, 3, 4, 50, 0};
    }
    static size_t goodsIn(uint32_t shop) {
        return game::ShopInfoData::getInstance().getIndexsByShopType(shop).size();
    }
    // The body of the last frame of a protocol the peer received.
    std::string lastBody(uint16_t protocol) {
        auto frames = peer->frames(testpeer::Role::Game, protocol);
        // No hex dump equals this text, so a missing frame fails the comparison readably instead
        // of reading the back of an empty list.
        if (frames.empty()) return "(none)";
        auto body = frames.back().body();
        return nettest::hex(nettest::Bytes(body.begin(), body.end()));
    }
};

TEST_F(ShopAndVipAgainstThePeerTest, EachShopStreamFillsOnlyItsShopAndTellsTheViewsOnceAtItsEnd) {
    loginAndSettle();
    // The start-up batch asked for the gold shop.
    EXPECT_EQ(goodsIn(1001), 2u);
    // One ITimeQueue for each of the four frames; IShopUpdate comes with the last of them, once
    // the goods are complete.
    const std::vector<std::string> stream = {"ITimeQueue", "ITimeQueue", "ITimeQueue", "IShopUpdate",
                                             "ITimeQueue"};
    run({
        {"the honour shop: begin, two data frames, end",
         [] { ShopNetLogic::requestGoodsListByShopType(1002); },
         stream,
         {},
         [] {
             // Three new entries in the honour shop, the gold shop's two untouched, and nothing in
             // the loyalty shop, which has not been asked for.
             EXPECT_EQ(goodsIn(1002), 3u);
             EXPECT_EQ(goodsIn(1001), 2u);
             EXPECT_EQ(goodsIn(1003), 0u);
             auto pack = game::ShopInfoData::getInstance().getGoodsVoByData(1002, 700027, 0, 0, 5);
             ASSERT_TRUE(pack);
             // The key joins shop, item type, both data values and pack size, so the pack of five
             // differs from a single one.
             EXPECT_EQ(pack->index, "1002&700027&0&0&5");
             EXPECT_EQ(pack->nPrice(), 30u);
         }},
        {"a shop the server has not is refused",
         [] { ShopNetLogic::requestGoodsListByShopType(1004); },
         {},
         refusal(5029, PeerShop::NO_SHOP)},
    });
}

TEST_F(ShopAndVipAgainstThePeerTest, PurchasesFollowUpByShop) {
    loginAndSettle();
    // The loyalty goods are loaded before the steps begin, because the stock check below
    // dereferences the entry it looks up.
    ShopNetLogic::requestGoodsListByShopType(1003);
    ASSERT_TRUE(pump([] { return goodsIn(1003) == 1; }));
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    run({
        {"an honour purchase asks for the loyalty shop and the goods' wish list",
         [] { ShopNetLogic::buyGoods(1002, 700027, 0, 0, 5, 2); },
         {"IShopUpdate(1002)", "ITimeQueue", "ITimeQueue", "ITimeQueue", "IShopUpdate", "ITimeQueue"},
         {},
         [&] {
             // Two packs at 30 take 60 of the 100.
             EXPECT_EQ(economy->shop.allianceMoney[1002], 40u);
             // Action 1 is the list request, so the last shop frame is the follow-up and not the
             // purchase, which carries action 5. The 28 zero bytes are six parameters and the
             // goods count, four bytes each.
             EXPECT_EQ(lastBody(5029), nettest::hex(WireBytes().u16(1).u16(0).u32(1003).zeros(28)));
             EXPECT_EQ(lastBody(5112),
                       nettest::hex(
                           WireBytes().u16(4).u16(0).u32(1).u32(700027).u32(0).u32(0).u32(5).u32(0).u32(0)));
         }},
        {"a loyalty purchase takes the stock left into the goods",
         [] { ShopNetLogic::buyGoods(1003, 700028, 0); },
         {"IShopUpdate(1003)", "ITimeQueue"},
         {},
         [] {
             // One of the three in stock is gone, and the client's entry has to follow without the
             // list being asked for again.
             EXPECT_EQ(game::ShopInfoData::getInstance().getGoodsVoByData(1003, 700028)->nLeftAmount, 2u);
         }},
        {"more than the money held is refused and frees the quick-use buttons",
         [&] {
             // The flag is set first so that the refusal has something to release; the item costs
             // 80 and 40 are left.
             locks.coolDown(game::CdFlag::USE_QUICK);
             ShopNetLogic::buyGoods(1002, 700030, 0);
         },
         {},
         refusal(5029, PeerShop::NO_MONEY),
         [&] {
             EXPECT_TRUE(locks.coolingFlags().empty());
             EXPECT_EQ(economy->shop.allianceMoney[1002], 40u);
         }},
        {"more than the stock left is refused",
         [] { ShopNetLogic::buyGoods(1003, 700028, 0, 0, 1, 3); },
         {},
         refusal(5029, PeerShop::SOLD_OUT),
         [] {
             // Two are left and three were asked for. Three at 15 would also cost 45, more than
             // the shop's 40 to begin with, so the expected answer shows that stock is judged
             // before money.
             EXPECT_EQ(game::ShopInfoData::getInstance().getGoodsVoByData(1003, 700028)->nLeftAmount, 2u);
         }},
        {"a gold purchase costs gold and follows up nothing",
         [] { ShopNetLogic::buyGoods(1001, 210001, 20); },
         {"IShopUpdate(1001)", "ITimeQueue"},
         {},
         [&] { EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 965u); }},
        {"goods the shop does not sell are refused",
         [] { ShopNetLogic::buyGoods(1001, 1, 0); },
         {},
         refusal(5029, PeerShop::NOT_FOR_SALE)},
        {"four of the gold shop's speed-up cost four prices; the buy buttons wait for the goods",
         [&] {
             locks.coolDown(game::CdFlag::BUY);
             ShopNetLogic::buyGoods(1001, 700027, 0, 0, 1, 4);
         },
         {"IShopUpdate(1001)", "ITimeQueue"},
         {},
         [&] {
             // 965 less 4 x 20 is 885.
             EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 885u);
             // This test does not link the shop to the bag with deliverTo, so no goods arrive and
             // the flag stays set into the next step.
             EXPECT_TRUE(locks.isCoolDown(game::CdFlag::BUY)) << "the purchase's answer is not the goods";
         }},
        {"a purchase the server refuses leaves the buy buttons waiting too",
         [&] {
             // The refusal has to be forced, as this row has no stock limit and 885 gold would pay
             // the 80.
             economy->shop.refuseNextPurchase = PeerShop::SOLD_OUT;
             ShopNetLogic::buyGoods(1001, 700027, 0, 0, 1, 4);
         },
         {},
         refusal(5029, PeerShop::SOLD_OUT),
         [&] {
             EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 885u) << "a refusal costs nothing";
             EXPECT_TRUE(locks.isCoolDown(game::CdFlag::BUY));
         }},
    });
}

TEST_F(ShopAndVipAgainstThePeerTest, GoldPurchasesGoIntoTheBagAndAreUsedFromThere) {
    // Links purchases to the peer's bag, so that bought goods reach the client as items.
    economy->shop.deliverTo(*items);
    loginAndSettle();
    auto& bag = game::ItemInfoData::getInstance();
    // Finds the first stack of a type in the client's bag, or null if there is none. It searches
    // anew on each call, so the waits below see changes as they arrive.
    auto stackOf = [&](uint32_t itemType) -> std::shared_ptr<const game::ItemVo> {
        for (const auto& id : bag.ids())
            if (auto vo = bag.getItemVoById(id); vo && vo->itemType == itemType) return vo;
        return nullptr;
    };
    // With none held at the start, a stack found later can only come from the purchase.
    ASSERT_FALSE(stackOf(700027)) << "none held before the purchase";
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    locks.coolDown(game::CdFlag::BUY);
    ShopNetLogic::buyGoods(1001, 700027, 0, 0, 1, 4);
    ASSERT_TRUE(pump([&] { return stackOf(700027) != nullptr; })) << "four bought come as a new stack";
    EXPECT_FALSE(locks.isCoolDown(game::CdFlag::BUY)) << "the goods' arrival frees the buy buttons";
    EXPECT_EQ(stackOf(700027)->amount, 4u);
    EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 1000u - 4 * 20);
    // The id is kept to prove that the second purchase raised the amount of this stack and did not
    // replace it.
    const std::string id = stackOf(700027)->id.toString();
    ShopNetLogic::buyGoods(1001, 700027, 0);
    ASSERT_TRUE(pump([&] { return stackOf(700027)->amount == 5; })) << "one more joins the stack";
    EXPECT_EQ(stackOf(700027)->id.toString(), id);
    // The client's bag and the peer's must have the same number of stacks, so no stray one was
    // added.
    EXPECT_EQ(bag.ids().size(), items->bag.size());

    // All five used at once: the stack goes from both bags.
    game::ItemNetLogic::getInstance().useItem(stackOf(700027)->id, 0, 0, 5, stackOf(700027).get());
    ASSERT_TRUE(pump([&] { return stackOf(700027) == nullptr; }));
    EXPECT_TRUE(std::none_of(items->bag.begin(), items->bag.end(),
                             [](const auto& item) { return item.itemType == 700027; }));
    const auto uses = peer->frames(testpeer::Role::Game, 5031);
    ASSERT_FALSE(uses.empty());
    const auto use = uses.back().body();
    // The action is read from the first two bytes, low byte first: 07 00 gives 7.
    ASSERT_GE(use.size(), 2u);
    EXPECT_EQ(use[0] | use[1] << 8, 7) << "a use, action 7";
}

TEST_F(ShopAndVipAgainstThePeerTest, EveryShopAndVipBuilderByteForByte) {
    loginAndSettle();
    // Action, result 0, shop, the six parameters and no goods.
    auto shop = [](uint32_t action, uint32_t type, std::array<uint32_t, 6> params) {
        WireBytes b;
        b.u16(action).u16(0).u32(type);
        for (uint32_t p : params) b.u32(p);
        return b.u32(0);
    };
    struct Case {
        std::string what;
        std::function<void()> send;
        uint16_t protocol;
        nettest::Bytes body;
    };
    const Case cases[] = {
        {"a shop list", [] { ShopNetLogic::requestGoodsListByShopType(1002); }, 5029,
         shop(1, 1002, {0, 0, 0, 0, 0, 0})},
        {"one pack of one, not used", [] { ShopNetLogic::buyGoods(1001, 210001, 20); }, 5029,
         shop(5, 1001, {210001, 20, 0, 1, 0, 1})},
        {"two packs of five", [] { ShopNetLogic::buyGoods(1002, 700027, 0, 0, 5, 2); }, 5029,
         shop(5, 1002, {700027, 0, 0, 2, 0, 5})},
        {"the VIP query: 01 00 and 26 zero bytes", [] { game::VIPNetLogic::requestVip(); }, 5021,
         WireBytes().u16(1).zeros(26)},
    };
    for (const Case& c : cases) {
        // The login has already asked for the gold shop on the same protocol, so the frames are
        // counted before sending. The frame at that index is the case's own, even when an honour
        // purchase adds a list request after it.
        const size_t before = framesOf(testpeer::Role::Game, c.protocol);
        c.send();
        ASSERT_TRUE(pump([&] { return framesOf(testpeer::Role::Game, c.protocol) > before; })) << c.what;
        const auto frames = peer->frames(testpeer::Role::Game, c.protocol);
        auto body = frames[before].body();
        EXPECT_EQ(nettest::hex(nettest::Bytes(body.begin(), body.end())), nettest::hex(c.body)) << c.what;
        // Lets follow-up requests finish, so that they are not taken for the next case's frame.
        settle();
    }
}

TEST_F(ShopAndVipAgainstThePeerTest, TheVipRecordFollowsTheServer) {
    loginAndSettle();
    auto& vip = game::VIPData::getInstance();
    ASSERT_TRUE(vip.vip());
    // Holds on to the record itself, so the step below can tell an update in place from a new
    // object; its fields are then read through this same pointer.
    const auto record = vip.vip();
    EXPECT_EQ(game::CityData::player->vipExp, 1500u);
    EXPECT_EQ(game::CityData::player->vipEndTime, 2000000u);
    run({
        {"a new state is copied into the same record",
         [&] {
             // The end time moves on by 86400 s, one day, and the experience from 1500 to 1700.
             // The client learns of it by asking, hence the query right after.
             economy->vip.vip = {2086400, 1700, 3, 5, 50, 0};
             game::VIPNetLogic::requestVip();
         },
         {"IVip"},
         {},
         [&] {
             EXPECT_EQ(vip.vip(), record);
             EXPECT_EQ(record->nParam4, 5u);
             EXPECT_EQ(game::CityData::player->vipExp, 1700u);
             EXPECT_EQ(game::CityData::player->vipEndTime, 2086400u);
         }},
    });
}

}  // namespace
