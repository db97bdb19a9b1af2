// Using, buying and giving items against the local test peer: the bag
// stream, the server's changes to the bag and the gold, and the refusals.

#include <gtest/gtest.h>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/type/CdFlag.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "game/net/session/EconomyLoopback.h"

namespace {

class BagAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        EconomyLoopback::SetUp();
        items->bag = {{1, 600017, 3, 0, 0, 0}, {2, 210001, 1, 0, 20, 0}, {3, 300002, 5, 0, 0, 0}};
        items->prices = {{{600017, 0}, 50}};
    }
    static game::ItemInfoData& bag() { return game::ItemInfoData::getInstance(); }
    static game::ItemNetLogic& net() { return game::ItemNetLogic::getInstance(); }
    static uint32_t amount(const std::string& id) {
        auto vo = bag().getItemVoById(id);
        return vo ? vo->amount : 0;
    }
    static bool locked() { return !engine::ButtonCoolDownManager::getInstatnce().coolingFlags().empty(); }
    static void lock() { engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE); }
};

TEST_F(BagAgainstThePeerTest, TheBagArrivesInPagesAndAUseTakesFromItsStack) {
    loginAndSettle();
    EXPECT_EQ(bag().ids(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(amount("3"), 5u);

    auto held = bag().getItemVoById("3");
    lock();
    net().useItem(held->id, 0, held->itemType, 2, held.get());
    ASSERT_TRUE(pump([] { return amount("3") == 3; }));
    ASSERT_TRUE(pump([] { return !locked(); }));

    // The last ones empty the stack, which leaves the bag.
    held = bag().getItemVoById("2");
    net().useItem(held->id, 0, held->itemType, 1, held.get());
    ASSERT_TRUE(pump([] { return !bag().getItemVoById("2"); }));
    EXPECT_EQ(items->bag.size(), 2u);
}

TEST_F(BagAgainstThePeerTest, UsingMoreThanTheStackHoldsIsRefusedAndReleasesTheButtons) {
    loginAndSettle();
    auto held = bag().getItemVoById("3");
    lock();
    net().useItem(held->id, 0, held->itemType, 9, held.get());
    EXPECT_EQ(errorShown(), "Not enough items");
    EXPECT_FALSE(locked());
    EXPECT_EQ(amount("3"), 5u);
    net().useItem(game::UInt64(77, 0));
    EXPECT_EQ(errorShown(), "Error (protocol 5031，result：1）");
}

TEST_F(BagAgainstThePeerTest, PurchasesCostTheirPriceAndAreRefusedWithoutTheGold) {
    loginAndSettle();
    net().buyUseItem(600017, 0, 0, 2);  // a pack of 2 at 50 each
    ASSERT_TRUE(pump([&] { return gold() == 900; }));
    net().saleAndGiftItem(4242, 600017, 0, 0, 1);
    ASSERT_TRUE(pump([&] { return gold() == 850; }));
    ASSERT_TRUE(pump([] {
        for (const auto& r : game::HintView::saveArray())
            if (r.words == "Gift sent") return true;
        return false;
    }));
    net().buyUseItem(300002, 0);
    EXPECT_EQ(errorShown(), "Not for sale");
    state->amounts.front().value = 40;
    net().buyUseItem(600017, 0);
    EXPECT_EQ(errorShown(), "Not enough gold");
    EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 40u);
}

}  // namespace
