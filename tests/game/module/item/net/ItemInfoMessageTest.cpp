// The bag message 5031: the requests byte for byte, and the replies and
// pushes with their bag steps, toasts, request locks and notifications.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/manager/ButtonCoolDownManager.h"
#include "game/core/ErrorAlert.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/module/item/ItemRequestBytes.h"
#include "game/module/item/interfaces/IForgeGem.h"
#include "game/module/item/interfaces/IForgeGemAdd.h"
#include "game/module/item/interfaces/IForgeGemRem.h"
#include "game/module/item/interfaces/IItemUpdate.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "game/module/item/logic/ItemReplyHints.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "game/net/support/SessionState.h"
#include "peer/PeerFrames.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/ByteArray.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;
using testpeer::PeerFrames;
using Item = testpeer::PeerFrames::Item;
using A = game::ItemInfoActionType;

// Every observer the reader tells, in one log, with the action of the reply each got.
class Observers : public game::IItemUpdate,
                  public game::IForgeGem,
                  public game::IForgeGemAdd,
                  public game::IForgeGemRem,
                  public game::ITimeQueue {
public:
    // The action in brackets ties a notification to the reply that caused it; IForgeGem and
    // ITimeQueue are told without a reply object, so their entries are the bare name.
    void updateBagItem(const game::ItemInfoReceiveVo& vo) override { log("IItemUpdate", vo); }
    void update() override { calls.push_back("IForgeGem"); }
    void updateAdd(const game::ItemInfoReceiveVo& vo) override { log("IForgeGemAdd", vo); }
    void updateRem(const game::ItemInfoReceiveVo& vo) override { log("IForgeGemRem", vo); }
    void updateTimeQueue() override { calls.push_back("ITimeQueue"); }
    // Grows in the order the notifications arrive and is not emptied by reading, so a test that
    // seeds the bag first clears it or lists the seeding's entries as well.
    std::vector<std::string> calls;

private:
    void log(const std::string& name, const game::ItemInfoReceiveVo& vo) {
        calls.push_back(name + "(" + std::to_string(vo.sAction) + ")");
    }
};

// An item flight or text toast as queued: its words, title and first icon.
struct Toast {
    std::string words, title, icon;
    int64_t num = 0;
    // Empty when the toast shows no item data, which is different from a shown 0.
    std::optional<int64_t> data;
    bool operator==(const Toast&) const = default;
};

// Lets a failed comparison print readable toasts; "-" stands for absent data.
std::ostream& operator<<(std::ostream& out, const Toast& t) {
    return out << "{" << t.words << "|" << t.title << "|" << t.icon << "|" << t.num << "|"
               << (t.data ? std::to_string(*t.data) : "-") << "}";
}

class ItemInfoMessageTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        nettest::resetSessionState();
        engine::ButtonCoolDownManager::resetForTests();
        game::ItemReplyHints::resetForTests();
        // The manager is handed the address of a fixture member, so TearDown has to remove it
        // before the fixture is destroyed.
        game::InterFaceManager::getInstance().add(&observers);
        auto row = [&](uint32_t id, uint32_t subType, uint32_t sort = 0) {
            game::ItemCfgVo r = itemRow(id, sort);
            r.subType = subType;
            r.name = "name" + std::to_string(id);
            addItem(r);
        };
        row(210001, 2);  // a speed-up: its data 1 (minutes) shows with it
        row(300002, 1);
        // These three rows share sort and subType, so where their decreases are toasted
        // differently below, the cause is the item id.
        for (uint32_t id : {700052u, 700053u, 700058u}) row(id, 1, 101);
        // Sort 502 makes this a VIP points item: its use is toasted as data 1 times the amount
        // used.
        row(500001, 1, 502);
        setNow(kNow);
    }
    void TearDown() override {
        game::InterFaceManager::getInstance().remove(&observers);
        game::ItemReplyHints::resetForTests();
        nettest::resetSessionState();
        engine::ButtonCoolDownManager::resetForTests();
        StoreTest::TearDown();
    }
    // The expected toasts and alert text are built from these words: 252 titles gains, 254
    // changes, 256 and 258 the monster loot, and result5 is the text for a refusal of 5031 with
    // result 5.
    std::string languageXml() const override {
        return R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode><protocol5031><result5>Not enough gold</result5></protocol5031></errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord252>Gained</tempWord252><tempWord254>Changed</tempWord254>
  <tempWord256>Looted</tempWord256><tempWord258>Looted more</tempWord258>
  <item><hint1>VIP points +</hint1><hint2>VIP for </hint2><hint3>Experience +</hint3>
    <hint4>Shield for </hint4><hint5> used</hint5><hint11>Gift sent</hint11></item>
</language>)";
    }
    // The trailing space in "Speed-up " is part of the name and shows in the expected words.
    // 700058 has no entry here.
    std::string namesXml() const override {
        return "<names><name210001>Speed-up </name210001><name300002>Scroll</name300002>"
               "<name700052>Ticket</name700052><name700053>Horn</name700053></names>";
    }

    // Feeds a whole server frame to the real dispatcher. The first two bytes are cut off, as
    // receiveMsg starts reading behind them.
    static void receive(const Bytes& frame) {
        rt::ByteArray bytes(Bytes(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Result 0 marks success, so the reader goes on to the action's bag step.
    static Bytes push(uint16_t action, const std::vector<Item>& items) {
        return PeerFrames::itemInfo(action, 0, items);
    }
    static Item item(uint64_t id, uint32_t type, uint32_t amount, uint32_t data1 = 0) {
        return Item{id, type, amount, 0, data1, 0};
    }
    // The toasts queued so far, flights and text toasts alike, in order of kind.
    static std::vector<Toast> toasts() {
        // Flights come first and text toasts second, whatever order they were queued in, so a test
        // with both kinds can't check the order between them. Reading does not empty the queues.
        std::vector<Toast> out;
        for (const auto& r : game::HintView::saveItems())
            out.push_back({r.words, r.title, r.icons.at(0).icon, r.icons.at(0).num, r.icons.at(0).data});
        for (const auto& r : game::HintView::saveArray()) out.push_back({r.words, r.title, "", 0, {}});
        return out;
    }
    static game::ItemInfoData& bag() { return game::ItemInfoData::getInstance(); }
    // Moving the clock alone runs nothing: due timers fire in the second call, so a delayed toast
    // needs both, in this order.
    static void wait(int64_t ms) {
        rt::Clock::advanceMs(ms);
        rt::Timer::fireDue();
    }

    static constexpr int64_t kNow = 1767225600;
    Observers observers;
    rt::LogCapture log;
};

TEST_F(ItemInfoMessageTest, TheBagStreamFillsTheBagAndTellsTheBagViewsOnce) {
    bag().addItemVo(game::ItemVo{});  // a stack of the account before: the begin frame empties the bag
    receive(push(A::ITEM_ACTION_LIST_BEGIN, {}));
    receive(push(A::ITEM_ACTION_LIST_DATA, {item(1, 210001, 5, 60), item(2, 300002, 1)}));
    // The begin and data frames tell the time queue alone; the bag views hear nothing until the
    // end frame, however many data frames come.
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"ITimeQueue", "ITimeQueue"}));
    receive(push(A::ITEM_ACTION_LIST_DATA, {item(3, 300002, 2)}));
    receive(push(A::ITEM_ACTION_LIST_END, {}));
    // Just the streamed ids are left, in arrival order, which also shows that the stack added
    // beforehand is gone.
    EXPECT_EQ(bag().ids(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(bag().getItemVoById("1")->nData1, 60u);
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"ITimeQueue", "ITimeQueue", "ITimeQueue",
                                                         "IItemUpdate(3)", "ITimeQueue"}));
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ItemInfoMessageTest, AGainOfAHeldIdReplacesItsStackInPlace) {
    receive(push(A::ITEM_ACTION_LIST_DATA, {item(1, 300002, 1), item(2, 300002, 1)}));
    receive(push(A::ITEM_ACTION_ADD, {item(1, 300002, 4)}));
    EXPECT_EQ(bag().ids(), (std::vector<std::string>{"1", "2"}));
    // The record's amount is the new total, so 1 becomes 4 and not 5.
    EXPECT_EQ(bag().getItemVoById("1")->amount, 4u);
    // A gain is toasted with the record's amount, 4, and not with the difference of 3 to the stack
    // held before.
    EXPECT_EQ(toasts(), (std::vector<Toast>{{"4", "Gained", "item/300002.img", 4, {}}}));
    EXPECT_EQ(observers.calls,
              (std::vector<std::string>{"ITimeQueue", "IItemUpdate(4)", "IForgeGemAdd(4)", "ITimeQueue"}));
}

TEST_F(ItemInfoMessageTest, ChangesAreToastedByWhatTheyAddOrForSomeItemsTake) {
    // A stack of `held` is updated to `amount`; `expected` is empty where the change has to stay
    // silent.
    struct Case {
        const char* label;
        uint32_t type, held, amount;
        std::vector<Toast> expected;
    };
    // The toasted number is the new amount less the held one: 5 - 2 gives 3, and 2 - 5 gives -3
    // for the tickets. All records carry data 60, but just the speed-up, with subType 2, shows it.
    const Case cases[] = {
        {"an increase", 210001, 2, 5, {{"3", "Changed", "item/210001.img", 3, 60}}},
        {"the same amount", 300002, 5, 5, {}},
        {"an ordinary decrease", 300002, 5, 2, {}},
        {"a recruit ticket's decrease", 700052, 5, 2, {{"-3", "Changed", "item/700052.img", -3, {}}}},
        {"the other ticket's decrease", 700058, 5, 4, {{"-1", "Changed", "item/700058.img", -1, {}}}},
        {"700053's decrease is a use", 700053, 5, 2, {{"Horn120", "", "", 0, {}}}},
        {"700053's increase", 700053, 2, 5, {{"3", "Changed", "item/700053.img", 3, {}}}},
        {"a type without a row", 999999, 1, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Toasts pile up across the cases in one test, so they are dropped before the next case.
        game::HintView::resetForTests();
        observers.calls.clear();
        // Id 8 is reused: a data frame replaces the stack the previous case left and queues no
        // toast, so it sets the starting amount silently.
        receive(push(A::ITEM_ACTION_LIST_DATA, {item(8, c.type, c.held, 60)}));
        receive(push(A::ITEM_ACTION_UPDATE, {item(8, c.type, c.amount, 60)}));
        EXPECT_EQ(toasts(), c.expected);
        EXPECT_EQ(bag().getItemVoById("8")->amount, c.amount);
        // The notifications are the same in all cases, even where no toast appears or the type has
        // no row.
        EXPECT_EQ(observers.calls,
                  (std::vector<std::string>{"ITimeQueue", "IItemUpdate(5)", "IForgeGem", "ITimeQueue"}));
    }
}

TEST_F(ItemInfoMessageTest, AnUpdateOfAnIdTheBagLacksIsToastedAsAGainOfAllOfIt) {
    // An id not in the bag counts as 0 held, so the change is 3 - 0 = 3. The title stays that of a
    // change, and the stack is added.
    receive(push(A::ITEM_ACTION_UPDATE, {item(4, 300002, 3)}));
    EXPECT_EQ(toasts(), (std::vector<Toast>{{"3", "Changed", "item/300002.img", 3, {}}}));
    EXPECT_EQ(bag().getItemVoById("4")->amount, 3u);
}

TEST_F(ItemInfoMessageTest, MonsterGainsAreToastedThreeSecondsLaterWithTheirOwnValues) {
    receive(push(A::ITEM_ACTION_LIST_DATA, {item(2, 300002, 1)}));
    // Id 2 already holds 1, yet its toast will say 7: as with an ordinary gain, the record's
    // amount counts.
    receive(push(A::MSG_ITEM_ACTION_ADD_ATK_MONSTER, {item(1, 210001, 2, 15), item(2, 300002, 7)}));
    // The difference is taken on arrival, against the 2 the frame before has just put in the bag:
    // 5 - 2 = 3.
    receive(push(A::MSG_ITEM_ACTION_UPDATE_ATK_MONSTER, {item(1, 210001, 5, 15)}));
    // The bag changes at once; the toasts wait.
    EXPECT_EQ(bag().getItemVoById("1")->amount, 5u);
    EXPECT_TRUE(toasts().empty());
    // One millisecond short of the delay, so that the next wait pins the limit at exactly 3000.
    wait(2999);
    EXPECT_TRUE(toasts().empty());
    wait(1);
    // The first toast still says 2 although the bag holds 5 by now: the values are fixed when the
    // frame arrives, not when the toast shows. The last one's words run the name, data 15 and gain
    // 3 together.
    EXPECT_EQ(toasts(), (std::vector<Toast>{{"2", "Looted", "item/210001.img", 2, 15},
                                            {"7", "Looted", "item/300002.img", 7, {}},
                                            {"Speed-up 153", "Looted more", "item/210001.img", 3, 15}}));
    EXPECT_EQ(game::ItemReplyHints::getInstance().pending(), 0u);
}

TEST_F(ItemInfoMessageTest, LogoutCancelsTheToastsStillWaiting) {
    receive(push(A::MSG_ITEM_ACTION_ADD_ATK_MONSTER, {item(1, 210001, 2, 15)}));
    EXPECT_EQ(game::ItemReplyHints::getInstance().pending(), 1u);
    storetest::logout();
    EXPECT_EQ(game::ItemReplyHints::getInstance().pending(), 0u);
    EXPECT_TRUE(bag().ids().empty());
    // Well past the three-second delay, so a timer that outlived the logout would show its toast
    // here.
    wait(5000);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ItemInfoMessageTest, UsesAreToastedButLeaveTheBagToThePushes) {
    receive(push(A::ITEM_ACTION_LIST_DATA, {item(1, 500001, 5, 100)}));
    // Amount 2 is what was used, not what is left: 2 times data 100 gives the 200 points in the
    // toast.
    receive(push(A::ITEM_ACTION_USE, {item(1, 500001, 2, 100)}));
    // Bought and used at once, the item has no stack and comes with id 0; the bag must not gain an
    // entry for it.
    receive(push(A::ITEM_ACTION_BUY_USE, {item(0, 500001, 3, 100)}));
    EXPECT_EQ(bag().getItemVoById("1")->amount, 5u);
    EXPECT_EQ(bag().ids().size(), 1u);
    EXPECT_EQ(toasts(),
              (std::vector<Toast>{{"VIP points +200", "", "", 0, {}}, {"VIP points +300", "", "", 0, {}}}));
    // A use tells the bag views, while the buy-and-use reply reaches just the time queue.
    EXPECT_EQ(observers.calls,
              (std::vector<std::string>{"ITimeQueue", "IItemUpdate(7)", "ITimeQueue", "ITimeQueue"}));
    // The tutorial's step of using an item is bound to the use.
    auto* reader =
        dynamic_cast<game::ItemInfoReceive*>(game::ReceiveActionManger::getInstance().action(5031));
    // The cast gives null if another reader is registered for 5031; stopping here avoids
    // dereferencing it.
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->actionHooks.has(A::ITEM_ACTION_USE));
}

TEST_F(ItemInfoMessageTest, ARemovalTakesTheNamedStackAndAnUnknownOneChangesNothing) {
    receive(push(A::ITEM_ACTION_LIST_DATA, {item(1, 300002, 1), item(2, 300002, 1)}));
    observers.calls.clear();
    testpeer::PeerFrames::ItemHead head;
    head.itemId = 1;
    // A removal names its stack in the head and carries no records.
    receive(PeerFrames::itemInfo(A::ITEM_ACTION_DEL, 0, {}, head));
    head.itemId = 77;
    receive(PeerFrames::itemInfo(A::ITEM_ACTION_DEL, 0, {}, head));
    EXPECT_EQ(bag().ids(), (std::vector<std::string>{"2"}));
    // The unknown id 77 leaves the bag alone, but the observers are told just as for a real
    // removal.
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"IItemUpdate(6)", "IForgeGemRem(6)", "ITimeQueue",
                                                         "IItemUpdate(6)", "IForgeGemRem(6)", "ITimeQueue"}));
}

TEST_F(ItemInfoMessageTest, EveryReplyReleasesTheUseAndBuyLocksAndARefusalShowsOnlyItsError) {
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    for (const std::string& flag : {game::CdFlag::BUY, game::CdFlag::USE, game::CdFlag::USE_QUICK})
        locks.coolDown(flag);
    receive(push(A::ITEM_ACTION_LIST_DATA, {item(1, 300002, 1)}));
    observers.calls.clear();
    // A refusal carries its action and result only.
    receive(PeerFrames::itemInfo(A::ITEM_ACTION_BUY_USE, 5));
    EXPECT_TRUE(locks.coolingFlags().empty());
    EXPECT_TRUE(game::ErrorAlert::isOpen());
    EXPECT_EQ(game::ErrorAlert::text(), "Not enough gold");
    // A refusal ends before the notifications, so not even the time queue is told.
    EXPECT_TRUE(observers.calls.empty());
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(bag().ids().size(), 1u);

    // Locked again so that the next reply has a lock to release.
    locks.coolDown(game::CdFlag::USE);
    receive(push(A::ITEM_ACTION_SALE, {}));  // an action without a step of its own
    EXPECT_TRUE(locks.coolingFlags().empty());
    EXPECT_EQ(observers.calls, (std::vector<std::string>{"ITimeQueue"}));
}

TEST_F(ItemInfoMessageTest, AGiftIsToastedOnceAndAShortFrameIsDroppedWhole) {
    receive(PeerFrames::itemInfo(A::MSG_ITEM_ACTION_BUY_SEN, 0));
    EXPECT_EQ(toasts(), (std::vector<Toast>{{"Gift sent", "", "", 0, {}}}));
    Bytes frame = push(A::ITEM_ACTION_LIST_DATA, {item(1, 300002, 1)});
    // With its last byte gone the record can't be read in full, and no part of the frame may reach
    // the bag.
    frame.pop_back();
    engine::ButtonCoolDownManager::getInstatnce().coolDown(game::CdFlag::USE);
    receive(frame);
    EXPECT_TRUE(log.contains("[ERROR] frame 5031 dropped"));
    EXPECT_TRUE(bag().ids().empty());
    EXPECT_TRUE(engine::ButtonCoolDownManager::getInstatnce().coolingFlags().empty())
        << "the lock is released all the same";
}

TEST_F(ItemInfoMessageTest, TheRequestsCarryTheirHeadAndTheirRecords) {
    nettest::LoopbackGameConnection server;
    auto& items = game::ItemNetLogic::getInstance();
    game::ItemVo held;
    held.id = game::UInt64(9, 0);
    held.itemType = 210001;
    held.amount = 9;
    held.liftTime = 77;
    held.nData1 = 60;
    // The held stack supplies data 1 for the record, but the record's amount is the 3 to use, not
    // the 9 held, and liftTime 77 is not sent.
    items.useItem(held.id, 0, 210001, 3, &held);
    // Without a held stack the request is the head alone, with type 0 and a count of 1.
    items.useItem(held.id);
    items.buyUseItem(210001, 60, 0, 10);
    items.saleAndGiftItem(4242, 300002, 5, 6, 10);
    auto frames = server.frames(4);
    ASSERT_EQ(frames.size(), 4u);
    auto head = itemtest::itemHead;
    Bytes use = itemtest::withItemRecord(head(7, 0, 9, 210001, 3, 0, 0, 1, 1), 9, 210001, 3, 60, 0);
    // A 40-byte head and one 28-byte record.
    ASSERT_EQ(use.size(), 68u);
    EXPECT_EQ(nettest::hex(frames[0]), nettest::hex(nettest::clientFrame(5031, use, 0)));
    // The last argument of clientFrame rises by one per request, 0 to 3 here, so the order of the
    // four calls above matters.
    EXPECT_EQ(nettest::hex(frames[1]),
              nettest::hex(nettest::clientFrame(5031, head(7, 0, 9, 0, 1, 0, 0, 1, 0), 1)));
    // Nothing is held yet, so the item id is 0 in both head and record; the 60 appears as the
    // head's first parameter and as the record's data 1.
    Bytes buy = itemtest::withItemRecord(head(12, 0, 0, 210001, 1, 60, 0, 10, 1), 0, 210001, 1, 60, 0);
    EXPECT_EQ(nettest::hex(frames[2]), nettest::hex(nettest::clientFrame(5031, buy, 2)));
    Bytes gift = head(17, 4242, 0, 300002, 1, 5, 6, 10, 0);
    ASSERT_EQ(gift.size(), 40u);
    EXPECT_EQ(nettest::hex(frames[3]), nettest::hex(nettest::clientFrame(5031, gift, 3)));
}

}  // namespace
