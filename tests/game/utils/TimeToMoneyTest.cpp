/*
 * Checks how gold prices are worked out from the shop's offers, and whether the player's gold
 * covers a price. The first fixture's tests put offers into the ShopInfoData singleton and item
 * rows into the table from the base fixture, then ask TimeToMoney for a price; an absent price
 * (nullopt) is kept apart from a price of 0. The second fixture sets up the words, the alert layer
 * and a player with 100 gold, and reads the outcome from the return value and from the open
 * alerts. Offers, alerts and player are static state, so each fixture clears its own after a test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/STextField.h"
#include "game/data/CityData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/utils/LanguageFixture.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/app/Log.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace {

using game::TimeToMoney;

constexpr uint32_t kSpeedUp = 201, kResource = 101, kBuildItem = 505;

class TimeToMoneyTest : public utilstest::LanguageFixture {
protected:
    // The offers are also cleared here, because one left over from elsewhere in the process would
    // turn an expected nullopt into a price.
    void SetUp() override {
        LanguageFixture::SetUp();
        game::ShopInfoData::resetForTests();
    }
    void TearDown() override {
        game::ShopInfoData::resetForTests();
        LanguageFixture::TearDown();
    }
    // A gold-shop offer of `itemType` whose item row has that sort and effect.
    void offer(uint32_t itemType, uint32_t sort, uint32_t effecttype, uint32_t data1, uint32_t price,
               uint32_t buyAmount = 1, uint32_t shop = 1001) {
        // An offer is two records joined by the item type: the item row says what kind of goods it
        // is and the GoodsVo says how much is sold and for what price. A second offer of the same
        // item adds an equal row again.
        game::ItemCfgVo row;
        row.id = itemType;
        row.sort = sort;
        row.effecttype = effecttype;
        data->item.add(itemType, row);
        game::GoodsVo vo;
        vo.nItemType = itemType;
        vo.nItemData1 = data1;
        vo.sBuyAmount = buyAmount;
        vo.sShopType = shop;
        // The index is built from shop, item, data and amount, so two offers of one item, such as
        // the 5-pack and the single of 40001 below, are told apart.
        vo.index = game::GoodsVo::makeIndex(shop, itemType, data1, 0, buyAmount);
        vo.setPrice(price);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }
};

TEST_F(TimeToMoneyTest, TimeIsPricedByTheShortestSpeedUpThatCoversIt) {
    EXPECT_EQ(TimeToMoney::calculateTimeToCost(100), std::nullopt);  // no offers: no price, not free
    // No time costs 0 even with an empty shop, so this answer does not depend on finding an offer.
    EXPECT_EQ(TimeToMoney::calculateTimeToCost(0), 0u);
    // Added out of order: the store gives no order.
    offer(10003, kSpeedUp, 0, 28800, 130);
    offer(10001, kSpeedUp, 0, 60, 1);
    offer(10002, kSpeedUp, 0, 3600, 20);
    // This and the next decoy cost 1 and would cover nearly all times below, so a missing check of
    // sort or shop would show as a price of 1.
    offer(20001, kResource, 105, 100000, 1);        // not a speed-up
    offer(10004, kSpeedUp, 0, 999999, 1, 1, 1002);  // not the gold shop
    // The smallest offer that covers the time is taken, not the cheapest mix: 61 costs 20, though
    // two of the 60s would cost 2. Past the longest, that one is repeated: 30000 needs two of
    // 28800, so 260. For 4294967295, 149130 of them remove 4294944000 and leave 23295, hence
    // 149131; rounding up by first adding 28799 would wrap in 32 bits.
    const std::pair<uint32_t, uint64_t> cases[] = {
        {0, 0},       {1, 1},       {60, 1},
        {61, 20},     {3600, 20},   {3601, 130},
        {28800, 130}, {30000, 260}, {4294967295u, 149131 * 130ull},  // many of the longest, without wrapping
    };
    for (const auto& [time, cost] : cases) EXPECT_EQ(TimeToMoney::calculateTimeToCost(time), cost) << time;
}

TEST_F(TimeToMoneyTest, ResourcesArePricedByPacksOfTheAskedEffect) {
    offer(30002, kResource, 105, 10000, 40);
    offer(30001, kResource, 105, 1000, 5);
    // Sort and effect must both match. This decoy has the right sort and another effect, the next
    // one the right effect and another sort; counted by mistake, either would cover the amount 0
    // for 1 instead of 5.
    offer(30003, kResource, 104, 1, 1);  // wood
    offer(30004, kSpeedUp, 105, 1, 1);   // a speed-up, whatever its effect
    // Unlike time, an amount of 0 still costs the smallest pack. 1001 no longer fits the pack of
    // 1000 and takes the one of 10000 for 40, not two small ones for 10; 10001 takes two large
    // packs and 30000 exactly three.
    const std::pair<uint32_t, uint64_t> cases[] = {{0, 5},      {1000, 5},   {1001, 40},
                                                   {10000, 40}, {10001, 80}, {30000, 120}};
    for (const auto& [amount, cost] : cases)
        EXPECT_EQ(TimeToMoney::calculateNeedToCost(105, amount), cost) << amount;
    EXPECT_EQ(TimeToMoney::calculateNeedToCost(106, 10), std::nullopt);
}

TEST_F(TimeToMoneyTest, ItemsArePricedPerPackOrPerItem) {
    // The capture has to exist before the call whose warning is looked for.
    rt::LogCapture log;
    // No packs: no price, not free.
    EXPECT_EQ(TimeToMoney::calculateNeedItemToCost(40001, 3), std::nullopt);
    EXPECT_TRUE(log.contains("[WARN] no gold price is configured for the speed-ups of building type 40001"));
    EXPECT_EQ(TimeToMoney::calculateNeedItemToCost(40001, 3, true), std::nullopt);

    // Five for 45 and one for 10: the single is dearer per item, so the cases show which of the
    // two was used. 40002 has the same sort but is another item and must not count.
    offer(40001, kBuildItem, 0, 0, 45, 5);
    offer(40001, kBuildItem, 0, 1, 10, 1);
    offer(40002, kBuildItem, 0, 0, 99, 1);
    struct Case {
        uint32_t count;
        bool spe;
        uint64_t cost;
    };
    // With `spe` set the count is multiplied by the single price, so 7 cost 70 and 0 cost nothing.
    // Without it one pack is priced: 1 fits the single for 10, 3 and 5 fit the pack for 45, and 7
    // still gives 45, since packs are not multiplied here as they are for time.
    const Case cases[] = {{3, true, 30},  {7, true, 70},  {0, true, 0},  {1, false, 10},
                          {3, false, 45}, {5, false, 45}, {7, false, 45}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeToMoney::calculateNeedItemToCost(40001, c.count, c.spe), c.cost)
            << c.count << " " << c.spe;
}

TEST_F(TimeToMoneyTest, OffersWithoutAnItemRowOrSizeAreNeverUsedToCover) {
    // Built by hand because offer() always adds the item row. Its data of 1000000 would easily
    // cover 10, so only the absent row can keep it out.
    game::GoodsVo orphan;
    orphan.nItemType = 55555;  // no item row
    orphan.nItemData1 = 1000000;
    orphan.sShopType = 1001;
    orphan.index = game::GoodsVo::makeIndex(1001, 55555, 1000000, 0, 1);
    orphan.setPrice(1);
    game::ShopInfoData::getInstance().addGoodsVo(orphan);
    EXPECT_EQ(TimeToMoney::calculateTimeToCost(10), std::nullopt);
    // With a size of 0 no number of these covers anything, so the result is no price rather than a
    // division by zero.
    offer(10009, kSpeedUp, 0, 0, 7);  // removes no time
    EXPECT_EQ(TimeToMoney::calculateTimeToCost(10), std::nullopt);
}

using engine::JAlert;

// The dialogs need words, a layer and button makers before any alert can open, and the check
// itself needs a player, so all of them are put in place before each test.
class CashCheckTest : public utilstest::LanguageFixture {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // These words are what the tests compare the dialogs with: one text for too little gold
        // and one for each of the two keys passed to cannotPay.
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(
            "<t><alert><title><hint>Hint</hint></title></alert><tempWord347>Not enough "
            "gold</tempWord347><immediatelyNoPrice>No speed-up on sale</immediatelyNoPrice>"
            "<shopNoPrice>Not on sale</shopNoPrice></t>"));
        auto button = [](const std::string& label, double w, double h) {
            return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(w, h), label);
        };
        JAlert::initilize(
            layer, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40)); });
        // The flags get their values before the registrations below, which pass those values on.
        JAlert::OK = 2;
        JAlert::CANNEL = 1;
        JAlert::registerBtnFlag(JAlert::OK, "ok", button);
        JAlert::registerBtnFlag(JAlert::CANNEL, "cancel", button);
        game::CityData::player = std::make_shared<game::PlayerVo>();
        // All cases are set around this amount: 100 can be paid, 101 cannot.
        game::CityData::player->cash = 100;
    }
    void TearDown() override {
        // A test may end with its dialog still open, and a later test that expects none would then
        // fail.
        JAlert::resetForTests();
        game::CityData::resetForTests();
        LanguageFixture::TearDown();
    }
    // Initialised with the fixture object, so the layer exists when SetUp hands it to JAlert.
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
};

TEST_F(CashCheckTest, MoreThanThePlayersGoldIsNotEnoughAndSaysSo) {
    EXPECT_FALSE(TimeToMoney::cheakNowCashNotEnough(0));
    EXPECT_FALSE(TimeToMoney::cheakNowCashNotEnough(100));
    EXPECT_FALSE(JAlert::hasOne());
    // The second argument turns the dialog off; the answer stays the same.
    EXPECT_TRUE(TimeToMoney::cheakNowCashNotEnough(101, false));
    EXPECT_FALSE(JAlert::hasOne());

    EXPECT_TRUE(TimeToMoney::cheakNowCashNotEnough(101));
    ASSERT_EQ(JAlert::openAlerts().size(), 1u);
    auto render =
        std::dynamic_pointer_cast<engine::DefaultAlertRender>(JAlert::openAlerts()[0]->itemRender());
    // An ASSERT, because the lines below dereference the render.
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->title()->text(), "Hint");
    EXPECT_EQ(render->content()->text(), "Not enough gold");
    // The dialog only informs, so it has an OK button and nothing to cancel.
    ASSERT_EQ(render->btnDatas().size(), 1u);
    EXPECT_EQ(render->btnDatas()[0].btnFlag, JAlert::OK);
    // Beyond any 32-bit amount.
    EXPECT_TRUE(TimeToMoney::cheakNowCashNotEnough(uint64_t{1} << 40, false));
}

TEST_F(CashCheckTest, APurchaseWithoutAPriceIsRefusedInWordsAndOneAboveTheGoldByTheGoldDialog) {
    struct Case {
        const char* name;
        std::optional<uint64_t> price;
        const char* textKey;
        bool refused;
        const char* text;  // of the dialog; none when null
    };
    // The text key matters only when there is no price: at 101 the gold dialog opens although a
    // key is given. A price of 0 is a real price and passes, while nullopt is refused.
    const Case cases[] = {
        {"no price for time", std::nullopt, TimeToMoney::NO_SPEED_UP_PRICE, true, "No speed-up on sale"},
        {"no price for goods", std::nullopt, TimeToMoney::NO_GOODS_PRICE, true, "Not on sale"},
        {"free", 0, TimeToMoney::NO_SPEED_UP_PRICE, false, nullptr},
        {"all the gold", 100, TimeToMoney::NO_SPEED_UP_PRICE, false, nullptr},
        {"one more", 101, TimeToMoney::NO_SPEED_UP_PRICE, true, "Not enough gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeToMoney::cannotPay(c.price, c.textKey), c.refused);
        if (!c.text) {
            EXPECT_FALSE(JAlert::hasOne());
            continue;
        }
        ASSERT_EQ(JAlert::openAlerts().size(), 1u);
        auto render =
            std::dynamic_pointer_cast<engine::DefaultAlertRender>(JAlert::openAlerts()[0]->itemRender());
        ASSERT_NE(render, nullptr);
        EXPECT_EQ(render->title()->text(), "Hint");
        EXPECT_EQ(render->content()->text(), c.text);
        // Each case expects exactly one open alert or none, so this one's dialog must go before
        // the next case.
        JAlert::closeAll();
    }
}

}  // namespace
