// The alliance's gifts and shops in the headless client against the sample
// world of the local test peer, pressed as a finger would. The player is a
// rank-3 member of the Wolves: the main page's gift button opens the gifts,
// one is opened and then all are cleared; the hub's shop entry opens the
// loyalty shop, where a limited good is bought through the pop-over; the
// honor shop takes a wish and its withdrawal; the records tab shows both
// records. While the peer holds an answer back, the buttons it unlocks stay
// locked. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AllianceHubMenuRoad.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceShops.h"

namespace e2e {
namespace {

constexpr uint16_t ALLIANCE_GIFT = 5103, SHOP_INFO = 5029, ALLIANCE_MEMBER = 5101, ITEM_SIGN = 5112;
constexpr uint16_t GIFT_QUERY = 1, GIFT_OPEN = 2, GIFT_CLEAR = 4;
constexpr uint16_t SHOP_QUERY = 1, SHOP_BUY = 5, WISH = 12, WITHDRAW = 13;
constexpr uint16_t WISH_LIST = 1, COST_RECORD = 2, BOUGHT_RECORD = 3;
// The limited good of the loyalty shop: price 100, 20 left; the player holds 250 loyalty.
constexpr const char* LIMITED_BUY = "allianceShop:loyal:buy:1003&400001&3600&0&1";
constexpr const char* UNLIMITED_BUY = "allianceShop:loyal:buy:1003&30001&0&0&1";
constexpr const char* RESOURCE_BUY = "allianceShop:loyal:buy:1003&210001&30&0&1";
// How far left of a row's buy button a finger drags the row.
constexpr double ROW_GRIP = 150;
// The honor shop's special good that Brenna wishes for.
constexpr const char* WISHED_GOOD = "allianceShop:honor:button:30002_0_0";

class AllianceShopRoadTest : public AllianceHubMenuRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = AllianceHubMenuRoadTest::peerOptions();
        joinWolves(options);
        return options;
    }
    void SetUp() override {
        AllianceHubMenuRoadTest::SetUp();
        world->alliance.rank = 3;  // wishes, where ranks 4 and 5 buy
    }
    std::vector<uint8_t> last(uint16_t protocol) const { return bodies(protocol).back(); }
    // Presses `name` while the peer holds back its answer to `protocol`, runs
    // `whileHeld` (the request is in the record by then), then lets it answer.
    void pressHeld(const std::string& name, uint16_t protocol, const std::function<void()>& whileHeld) {
        const auto answer = peer->handler(testpeer::Role::Game, protocol);
        ASSERT_TRUE(answer);
        peer->silence(testpeer::Role::Game, protocol);
        const size_t before = sent(protocol);
        ASSERT_TRUE(command("press " + name));
        ASSERT_TRUE(until([&] { return sent(protocol) == before + 1; }));
        settleFew();
        whileHeld();
        peer->setHandler(testpeer::Role::Game, protocol, answer);
        answer(*peer->latest(testpeer::Role::Game), peer->frames(testpeer::Role::Game, protocol).back());
    }
    // Drags the goods up until `name` stands wholly on the stage, the finger
    // on the row of the first pressable of `grips`, left of its button: a
    // button under a dragging finger takes the drag for a press.
    void dragUpTo(const std::string& name, const std::vector<std::string>& grips) {
        for (int drags = 0; drags < 10; ++drags) {
            if (pressable(name) == std::optional<bool>(true)) return;
            std::optional<Bounds> grip;
            for (const std::string& g : grips)
                if (!grip && pressable(g) == std::optional<bool>(true)) grip = boundsOf(g);
            ASSERT_TRUE(grip) << "nothing to drag by";
            const double x = grip->x - ROW_GRIP, y = grip->y + grip->height / 2;
            ASSERT_TRUE(command("drag " + std::to_string(x) + " " + std::to_string(y) + " " +
                                std::to_string(x) + " " + std::to_string(y - 120)));
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
        }
        FAIL() << name << " did not come into view";
    }
    // Waits until one more request of that protocol went out, and gives its body.
    std::optional<std::vector<uint8_t>> next(uint16_t protocol, size_t before) {
        if (!until([&] { return sent(protocol) > before; })) return std::nullopt;
        return bodies(protocol)[before];
    }
};

TEST_F(AllianceShopRoadTest, GiftsOpenedAndClearedAWishMadeAndWithdrawnAGoodBoughtAndTheRecords) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_TRUE(shownSoon("btn_10")) << "the main page's gift button";

    // The gifts: asked for 50, rows by state.
    size_t gifts = sent(ALLIANCE_GIFT);
    ASSERT_TRUE(pressWhenShown("btn_10"));
    const auto query = next(ALLIANCE_GIFT, gifts);
    ASSERT_TRUE(query);
    EXPECT_EQ(bodyAction(*query), GIFT_QUERY);
    EXPECT_EQ(bodyWord(*query, 4), 50u);
    ASSERT_TRUE(shownSoon("gift:button:501")) << "the unopened gift";
    ASSERT_TRUE(shownSoon("gift:button:502")) << "the opened gift";
    settleFew();
    shot("alliance-gifts");

    // Opening one locks every gift button until the answer.
    gifts = sent(ALLIANCE_GIFT);
    ASSERT_NO_FATAL_FAILURE(pressHeld("gift:button:501", ALLIANCE_GIFT, [&] {
        EXPECT_EQ(pressable("gift:button:502"), std::optional<bool>(false)) << "another gift's button";
        EXPECT_EQ(pressable("gift:clearAll"), std::optional<bool>(false));
    }));
    const auto open = bodies(ALLIANCE_GIFT)[gifts];
    EXPECT_EQ(bodyAction(open), GIFT_OPEN);
    EXPECT_EQ(bodyWord(open, 16), 501u) << "the gift's id";
    ASSERT_TRUE(until([&] { return pressable("gift:clearAll") == std::optional<bool>(true); }))
        << "the answer did not unlock the gift buttons";

    // Clear-all, then the page asks again and no row is left.
    gifts = sent(ALLIANCE_GIFT);
    ASSERT_TRUE(command("press gift:clearAll"));
    const auto clear = next(ALLIANCE_GIFT, gifts);
    ASSERT_TRUE(clear);
    EXPECT_EQ(bodyAction(*clear), GIFT_CLEAR);
    const auto again = next(ALLIANCE_GIFT, gifts + 1);
    ASSERT_TRUE(again) << "the clear-all's answer asks for the gifts again";
    EXPECT_EQ(bodyAction(*again), GIFT_QUERY);
    ASSERT_TRUE(until([&] { return !pressable("gift:button:502").has_value(); })) << "the rows stayed";
    EXPECT_TRUE(world->allianceServices.gifts.empty());
    settleFew();
    ASSERT_TRUE(command("press btn_back"));

    // The hub's shop entry asks for the loyalty goods and opens on the loyalty tab.
    const size_t shops = sent(SHOP_INFO);
    ASSERT_NO_FATAL_FAILURE(pressHubEntry(1));
    const auto goods = next(SHOP_INFO, shops);
    ASSERT_TRUE(goods);
    EXPECT_EQ(bodyAction(*goods), SHOP_QUERY);
    EXPECT_EQ(bodyWord(*goods, 4), testpeer::PeerAllianceShops::LOYALTY_SHOP);
    ASSERT_TRUE(shownSoon(LIMITED_BUY));
    ASSERT_TRUE(until([&] { return pressable(UNLIMITED_BUY) == std::optional<bool>(true); }));
    settleFew();
    shot("alliance-shop-loyalty");

    // The pop-over: 250 loyalty buys 2 at 100; a third press of plus stays at 2.
    ASSERT_NO_FATAL_FAILURE(dragUpTo(LIMITED_BUY, {RESOURCE_BUY, UNLIMITED_BUY}));
    ASSERT_TRUE(command(std::string("press ") + LIMITED_BUY));
    ASSERT_TRUE(shownSoon("allianceShop:buy:confirm"));
    EXPECT_EQ(pressable("allianceShop:buy:confirm"), std::optional<bool>(false)) << "nothing chosen yet";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(command("press allianceShop:buy:plus"));
    ASSERT_TRUE(until([&] { return pressable("allianceShop:buy:confirm") == std::optional<bool>(true); }));
    settleFew();
    shot("alliance-shop-buy");
    const size_t buys = sent(SHOP_INFO);
    ASSERT_NO_FATAL_FAILURE(pressHeld("allianceShop:buy:confirm", SHOP_INFO, [&] {
        EXPECT_FALSE(shownSoon("allianceShop:buy:confirm")) << "the pop-over closes on buying";
        EXPECT_EQ(pressable(LIMITED_BUY), std::optional<bool>(false)) << "the buy buttons are locked";
    }));
    const auto buy = bodies(SHOP_INFO)[buys];
    EXPECT_EQ(bodyAction(buy), SHOP_BUY);
    EXPECT_EQ(bodyWord(buy, 4), testpeer::PeerAllianceShops::LOYALTY_SHOP);
    EXPECT_EQ(bodyWord(buy, 8), 400001u);
    EXPECT_EQ(bodyWord(buy, 12), 3600u) << "the hour's speed-up";
    EXPECT_EQ(bodyWord(buy, 16), 0u);
    EXPECT_EQ(bodyWord(buy, 20), 2u) << "the count chosen";
    EXPECT_EQ(bodyWord(buy, 24), 0u);
    EXPECT_EQ(bodyWord(buy, 28), 1u) << "the bundle size";
    ASSERT_TRUE(until([&] { return pressable(LIMITED_BUY) == std::optional<bool>(true); }))
        << "the goods' arrival in the bag did not unlock the buy buttons";
    EXPECT_EQ(world->economy.shop.allianceMoney[testpeer::PeerAllianceShops::LOYALTY_SHOP], 50u);

    // The honor shop: asked on its first selection, then a wish and its withdrawal.
    const size_t honor = sent(SHOP_INFO), signs = sent(ITEM_SIGN);
    ASSERT_TRUE(command("press allianceShop:tab:1"));
    const auto honorGoods = next(SHOP_INFO, honor);
    ASSERT_TRUE(honorGoods);
    EXPECT_EQ(bodyWord(*honorGoods, 4), testpeer::PeerAllianceShops::HONOR_SHOP);
    const auto wishes = next(ITEM_SIGN, signs);
    ASSERT_TRUE(wishes);
    EXPECT_EQ(bodyAction(*wishes), WISH_LIST);
    ASSERT_TRUE(shownSoon(WISHED_GOOD));
    settleFew();
    shot("alliance-shop-honor");
    for (const uint16_t action : {WISH, WITHDRAW}) {
        SCOPED_TRACE(action == WISH ? "the wish" : "the withdrawal");
        const size_t members = sent(ALLIANCE_MEMBER);
        ASSERT_TRUE(until([&] { return pressable(WISHED_GOOD) == std::optional<bool>(true); }));
        ASSERT_TRUE(command(std::string("press ") + WISHED_GOOD));
        const auto sign = next(ALLIANCE_MEMBER, members);
        ASSERT_TRUE(sign);
        EXPECT_EQ(bodyAction(*sign), action);
        EXPECT_EQ(bodyWord(*sign, 4), 30002u) << "the good's item type";
        EXPECT_EQ(bodyWord(*sign, 20), 1u) << "its bundle size";
        const size_t own = action == WISH ? 1 : 0;
        ASSERT_TRUE(until([&] {
            size_t mine = 0;
            for (const auto& w : world->alliance.wishes) mine += w.type == 30002 && w.signer == "Harrowgate";
            return mine == own;
        }));
        settleFew();
        if (action == WISH) shot("alliance-shop-wished");
    }

    // The records: the contributions on the tab's first selection, the purchases on their sub-tab's.
    const size_t records = sent(ITEM_SIGN);
    ASSERT_TRUE(command("press allianceShop:tab:2"));
    const auto cost = next(ITEM_SIGN, records);
    ASSERT_TRUE(cost);
    EXPECT_EQ(bodyAction(*cost), COST_RECORD);
    ASSERT_TRUE(shownSoon("allianceShop:record:tab:2"));
    settleFew();
    shot("alliance-shop-contributions");
    ASSERT_TRUE(command("press allianceShop:record:tab:2"));
    const auto bought = next(ITEM_SIGN, records + 1);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bodyAction(*bought), BOUGHT_RECORD);
    settleFew();
    shot("alliance-shop-purchases");
    ASSERT_TRUE(command("press allianceShop:record:tab:1"));
    settleFew();
    EXPECT_EQ(sent(ITEM_SIGN), records + 2) << "each record is asked for once";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
