#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/ItemVo.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/UInt64.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ReplyHooks.h"
#include "game/net/vo/ActionSendVo.h"
#include "game/net/vo/ReceiveVo.h"

namespace game {

// The actions of message 5031, the bag.
class ItemInfoActionType {
public:
    // The bag list after the login: begin, data frames, end.
    static constexpr uint32_t ITEM_ACTION_LIST_BEGIN = 1;
    static constexpr uint32_t ITEM_ACTION_LIST_DATA = 2;
    static constexpr uint32_t ITEM_ACTION_LIST_END = 3;
    // Gains, changes and losses pushed by the server.
    static constexpr uint32_t ITEM_ACTION_ADD = 4;
    static constexpr uint32_t ITEM_ACTION_UPDATE = 5;
    static constexpr uint32_t ITEM_ACTION_DEL = 6;
    // Requests: use, sell and compound a bag item.
    static constexpr uint32_t ITEM_ACTION_USE = 7;
    static constexpr uint32_t ITEM_ACTION_SALE = 8;
    static constexpr uint32_t ITEM_ACTION_DEC = 9;
    static constexpr uint32_t ITEM_ACTION_COMPOUND = 10;
    static constexpr uint32_t ITEM_ACTION_OVERFLOW = 11;
    // Request: buy an item from the shop and use it at once.
    static constexpr uint32_t ITEM_ACTION_BUY_USE = 12;
    // Gains and changes shown without a toast.
    static constexpr uint32_t MSG_ITEM_ACTION_ADD_SILLIENCE = 13;
    static constexpr uint32_t MSG_ITEM_ACTION_UPDATE_SILLIENCE = 14;
    // Gains from attacking monsters, toasted late.
    static constexpr uint32_t MSG_ITEM_ACTION_ADD_ATK_MONSTER = 15;
    static constexpr uint32_t MSG_ITEM_ACTION_UPDATE_ATK_MONSTER = 16;
    // Request: buy an item from the shop for another player.
    static constexpr uint32_t MSG_ITEM_ACTION_BUY_SEN = 17;
};

// Request record of 5031 (`ITEM_INFO`): a use, sale or compound of a bag
// item, or a purchase of shop goods (their pack size in `nConfigCount`) to
// use or to give, with the item records in `vos`.
class ItemInfoSendVo : public ActionSendVo {
public:
    ItemInfoSendVo();

    uint32_t nUserID = 0;  // the receiving player of a gift
    UInt64 i64ItemID;      // the bag item the request is about
    uint32_t nItemType = 0;
    uint32_t nCount = 0;
    uint32_t nParam1 = 0;  // data 1 of the item type
    uint32_t nParam2 = 0;  // data 2 of the item type
    uint32_t nConfigCount = 0;
    uint32_t sEndFlag = 0;
    std::vector<ItemVo> vos;

    // The fields, `sCount` set to the number of records, and `vos` as a list
    // of records with the item record's field names.
    rt::Value code(const std::any& = {}) override;

protected:
    // The 40-byte head; the records follow it.
    void fields(SendFields& out) const override;
};

// Writes request 5031: the 40-byte head in the widths of its layout (u16
// action and result, u32 user, U64Pair item id, five u32, u16 end flag and
// record count), then the 28-byte item records. A count that differs from the
// records given is a misuse (std::invalid_argument).
class ItemInfoSend : public FieldsSend {
public:
    ItemInfoSend();
    void processor(const rt::Value& obj) override;
};

// One bag item as 5031 carries it; the item record is the bag's too, so its
// table stands beside the message rather than in the store's record.
struct ItemRecordFields {
    template <class Fields, class Item>
    void operator()(Fields& f, Item& item) const {
        f.i64("id", item.id).n("itemType", item.itemType).n("amount", item.amount);
        f.n("liftTime", item.liftTime).n("nData1", item.nData1).n("nData2", item.nData2);
    }
};

// Reply record of 5031 (`ITEM_INFO`): the head and the item records of one frame.
class ItemInfoReceiveVo : public ReceiveVo {
public:
    ItemInfoReceiveVo() : ReceiveVo(Protocol::ITEM_INFO) {}

    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nUserID = 0;
    UInt64 i64ItemID;
    uint32_t nItemType = 0;
    uint32_t nCount = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nConfigCount = 0;
    uint32_t sEndFlag = 0;
    uint32_t sCount = 0;
    std::vector<ItemVo> vos;

    // The body behind the action and result header: the rest of the head, `sCount` and the items.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nUserID", vo.nUserID).i64("i64ItemID", vo.i64ItemID).n("nItemType", vo.nItemType);
        f.n("nCount", vo.nCount).n("nParam1", vo.nParam1).n("nParam2", vo.nParam2);
        f.n("nConfigCount", vo.nConfigCount)
            .s("sEndFlag", vo.sEndFlag)
            .list16("vos", vo.vos, ItemRecordFields{});
    }
};

// Reply reader of 5031 (`ITEM_INFO`), the bag's list, pushes and the answers
// to use and purchase requests. Every reply, accepted or refused, releases
// the request locks "buy", "use" and "use_quick"; a result other than 0 is
// then shown as an error and ends the reading. Otherwise the frame's records
// are toasted by its action (gains, changes, uses; the monster gains 3 s
// late), the bag takes its step (begin empties it, data, gains and changes
// file the records, a removal drops `i64ItemID`), the bag and gem views hear
// of it, and the job views last of all.
class ItemInfoReceive : public HeaderReceive {
public:
    // The rest of the head and the records, behind the action and result words.
    static ItemInfoReceiveVo decodeItems(uint16_t action, uint16_t result, WireReader& in);

    // The features' parts of an accepted reply, by its action (the
    // tutorial's step after a use): they run after the bag step, before the
    // job views hear of it.
    ReplyHooks<const ItemInfoReceiveVo&> actionHooks;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static void bagStep(const ItemInfoReceiveVo& vo);
};

}  // namespace game
