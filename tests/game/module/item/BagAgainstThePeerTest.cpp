// Using, buying and giving items against the local test peer: the bag
// stream, the server's changes to the bag and the gold, and the refusals.

#include <gtest/gtest.h>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/CityData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/item/ItemRequestBytes.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "game/net/session/EconomyLoopback.h"
#include "game/net/support/WireBytes.h"

namespace {

// Runs item requests from the client's builders to a test peer and back, and checks both ends: the
// client's bag, gold and alerts, and the peer's own bag and amounts. The peer's stock is set
// before loginAndSettle(), which brings the bag to the client, so a test that wants another bag
// must replace it before that call. Answers arrive later, so a change is awaited with pump()
// before it is relied on. The use button's cool-down is shared state that a test sets by hand to
// see the answer release it.
class BagAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        EconomyLoopback::SetUp();
        // Each entry starts with id, type and amount. The price list names 600017 alone, at 50
        // gold, which is why buying 300002 is refused later.
        items->bag = {{1, 600017, 3, 0, 0, 0}, {2, 210001, 1, 0, 20, 0}, {3, 300002, 5, 0, 0, 0}};
        items->prices = {{{600017, 0}, 50}};
    }
    static game::ItemInfoData& bag() { return game::ItemInfoData::getInstance(); }
    static game::ItemNetLogic& net() { return game::ItemNetLogic::getInstance(); }
    // Gives 0 for a stack that is not in the bag, so a check that a stack is gone asks
    // getItemVoById itself.
    static uint32_t amount(const std::string& id) {
        auto vo = bag().getItemVoById(id);
        return vo ? vo->amount : 0;
    }
    static bool locked() { return !engine::ButtonCoolDownManager::getInstatnce().coolingFlags().empty(); }
    static void lock() { engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE); }
    // The body of the last item request the peer received.
    std::string lastBody() const {
        // Frames are kept in the order received, so the last one belongs to the newest request;
        // "(none)" makes a missing request readable in a failed comparison.
        auto frames = peer->frames(testpeer::Role::Game, 5031);
        if (frames.empty()) return "(none)";
        auto body = frames.back().body();
        return nettest::hex(nettest::Bytes(body.begin(), body.end()));
    }
};

TEST_F(BagAgainstThePeerTest, EveryBuilderByteForByte) {
    using nettest::WireBytes;
    loginAndSettle();
    using itemtest::itemHead;
    auto record = itemtest::withItemRecord;
    // The amount of 9 differs from the count of 3 on purpose: the record sent must carry 3. Its
    // data 4 and 6 show up in the record, while the head's two data words stay 0.
    game::ItemVo stack;
    stack.id = game::UInt64(3, 0);
    stack.itemType = 300002;
    stack.amount = 9;
    stack.nData1 = 4;
    stack.nData2 = 6;
    struct Case {
        std::string what;
        std::function<void()> send;
        nettest::Bytes body;
        std::string error;
    };
    // The two purchases differ in where the 2 goes: buyUseItem(600017, 0, 0, 2) sends count 1 and
    // configuration count 2, while (600017, 0, 0, 1, 2) sends count 2, configuration count 1 and a
    // record amount of 2.
    const Case cases[] = {
        {"a use with its record: one copy whose amount is the count",
         [&] { net().useItem(stack.id, 0, stack.itemType, 3, &stack); },
         record(itemHead(7, 0, 3, 300002, 3, 0, 0, 1, 1), 3, 300002, 3, 4, 6), ""},
        {"a use without a record", [] { net().useItem(game::UInt64(1, 0), 0, 600017); },
         itemHead(7, 0, 1, 600017, 1, 0, 0, 1, 0), ""},
        {"a purchase to use", [] { net().buyUseItem(600017, 0, 0, 2); },
         record(itemHead(12, 0, 0, 600017, 1, 0, 0, 2, 1), 0, 600017, 1, 0, 0), ""},
        {"two packs of one to use", [] { net().buyUseItem(600017, 0, 0, 1, 2); },
         record(itemHead(12, 0, 0, 600017, 2, 0, 0, 1, 1), 0, 600017, 2, 0, 0), ""},
        {"a gift", [] { net().saleAndGiftItem(4242, 600017, 0, 0, 1, 1); },
         itemHead(17, 4242, 0, 600017, 1, 0, 0, 1, 0), ""},
        {"a gift to nobody is refused", [] { net().saleAndGiftItem(0, 600017); },
         itemHead(17, 0, 0, 600017, 1, 0, 0, 1, 0), "Error (protocol 5031，result：6）"},
        {"a sale is refused", [] { net().saleItem(game::UInt64(1, 0), 0, 600017, 2); },
         itemHead(8, 0, 1, 600017, 2, 0, 0, 1, 0), "Error (protocol 5031，result：5）"},
        {"a compound is refused", [] { net().compoundItem(game::UInt64(1, 0), 0, 600017, 2); },
         itemHead(10, 0, 1, 600017, 2, 0, 0, 1, 0), "Error (protocol 5031，result：5）"},
    };
    for (const Case& c : cases) {
        // Taken before sending, so that the wait ends on this case's request and not on one from
        // an earlier case.
        const size_t before = framesOf(testpeer::Role::Game, 5031);
        c.send();
        ASSERT_TRUE(pump([&] { return framesOf(testpeer::Role::Game, 5031) > before; })) << c.what;
        EXPECT_EQ(lastBody(), nettest::hex(c.body)) << c.what;
        // Lets the peer's answer come in before the alert is looked at; otherwise a refusal could
        // still be on its way.
        settle();
        if (c.error.empty())
            EXPECT_FALSE(game::ErrorAlert::isOpen()) << c.what;
        else
            EXPECT_EQ(errorShown(), c.error) << c.what;
    }
}

TEST_F(BagAgainstThePeerTest, TheBagArrivesInPagesAndAUseTakesFromItsStack) {
    loginAndSettle();
    EXPECT_EQ(bag().ids(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(amount("3"), 5u);

    auto held = bag().getItemVoById("3");
    // Stands in for the pressed button, so that the later wait can show that a successful use
    // releases it: 5 less 2 leaves 3, and then the flag is gone.
    lock();
    net().useItem(held->id, 0, held->itemType, 2, held.get());
    ASSERT_TRUE(pump([] { return amount("3") == 3; }));
    ASSERT_TRUE(pump([] { return !locked(); }));

    // The last ones empty the stack, which leaves the bag.
    held = bag().getItemVoById("2");
    net().useItem(held->id, 0, held->itemType, 1, held.get());
    ASSERT_TRUE(pump([] { return !bag().getItemVoById("2"); }));
    // The peer's bag shrinks as well, from three stacks to two.
    EXPECT_EQ(items->bag.size(), 2u);
}

// Asks for 9 of a stack of 5. The refusal has to free the buttons too, or the player could not try
// again, and the stack keeps its 5. An id that is not in the bag, 77, gets result 1 instead.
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
    // Two at 50 cost 100, so 900 is left of 1000; the gift of one then brings it to 850.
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
    // Sets the peer's gold below the price of 50. The refused purchase must leave the 40 as they
    // are.
    state->amounts.front().value = 40;
    net().buyUseItem(600017, 0);
    EXPECT_EQ(errorShown(), "Not enough gold");
    EXPECT_EQ(state->amount(testpeer::PeerPlayerState::GOLD), 40u);
}

TEST_F(BagAgainstThePeerTest, AResourceItemUsedAddsItsAmountAndLeavesTheRestOfTheStack) {
    // Wood items of 500 (the configured item 210001 adds wood, its data 1 a piece).
    items->bag = {{72, 210001, 3, 0, 500, 0}};
    loginAndSettle();
    // Read before the use, so the gain of 500 is measured against whatever the login brought.
    const uint32_t wood = game::CityData::player->wood;
    // A hand-made copy with amount 1, although the stack holds 3; one piece is used and 2 remain
    // on both sides.
    game::ItemVo stack;
    stack.id = game::UInt64(72, 0);
    stack.itemType = 210001;
    stack.amount = 1;
    stack.nData1 = 500;
    net().useItem(stack.id, 0, stack.itemType, 1, &stack);
    ASSERT_TRUE(pump([&] { return game::CityData::player->wood == wood + 500; }));
    ASSERT_TRUE(pump([] { return amount("72") == 2; }));
    EXPECT_EQ(items->bag.front().amount, 2u);
    // The peer's own total must have grown by the same 500, from 1000000 to 1000500.
    EXPECT_EQ(state->amount(104), 1000000u + 500);
}

}  // namespace
