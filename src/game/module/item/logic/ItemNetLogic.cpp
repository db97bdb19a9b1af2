/*
 * Builds the bag's requests and hands them to the send manager. Each request method gets the
 * common fields from `request`, adds what its action needs and passes the result to `send`; no
 * state is kept between calls. The two use requests can also carry an item record, while gifts,
 * sales and compounding go without one.
 */
#include "game/module/item/logic/ItemNetLogic.h"

#include "game/data/vo/ItemVo.h"
#include "game/module/item/net/ItemInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = ItemInfoActionType;

// `nConfigCount` starts at 1 here; the two buying methods overwrite it with their pack size.
ItemInfoSendVo request(uint32_t action, const UInt64& itemId, uint32_t userId, uint32_t itemType,
                       uint32_t count) {
    ItemInfoSendVo vo;
    vo.sAction = action;
    vo.i64ItemID = itemId;
    vo.nUserID = userId;
    vo.nItemType = itemType;
    vo.nCount = count;
    vo.nConfigCount = 1;
    return vo;
}

void send(ItemInfoSendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

ItemNetLogic& ItemNetLogic::getInstance() {
    static ItemNetLogic instance;
    return instance;
}

void ItemNetLogic::useItem(const UInt64& i64ItemID, uint32_t nUserID, uint32_t nItemType, uint32_t nCount,
                           const ItemVo* vo) {
    ItemInfoSendVo req = request(A::ITEM_ACTION_USE, i64ItemID, nUserID, nItemType, nCount);
    // The record is rebuilt from five fields so that its amount is the count used, not the
    // stack's: using 3 of a stack of 10 sends 3.
    if (vo) {
        ItemVo copy;
        copy.id = vo->id;
        copy.itemType = vo->itemType;
        copy.nData1 = vo->nData1;
        copy.nData2 = vo->nData2;
        copy.amount = nCount;
        req.vos.push_back(copy);
    }
    send(req);
}

// The goods have no bag id to send, so type and data values identify them, in the request and in
// the record alike. Two packs of 5 give `nConfigCount` 5, `nCount` 2 and a record amount of 2.
void ItemNetLogic::buyUseItem(uint32_t nItemType, uint32_t nParam1, uint32_t nUserID, uint32_t nNumb,
                              uint32_t nCount, uint32_t nParam2) {
    ItemInfoSendVo req = request(A::ITEM_ACTION_BUY_USE, UInt64(), nUserID, nItemType, nCount);
    req.nParam1 = nParam1;
    req.nParam2 = nParam2;
    req.nConfigCount = nNumb;
    ItemVo item;
    item.itemType = nItemType;
    item.amount = nCount;
    item.nData1 = nParam1;
    item.nData2 = nParam2;
    req.vos.push_back(item);
    send(req);
}

void ItemNetLogic::saleAndGiftItem(uint32_t nUserID, uint32_t itemType, uint32_t nData1, uint32_t nData2,
                                   uint32_t nConfigCount, uint32_t nCount) {
    ItemInfoSendVo req = request(A::MSG_ITEM_ACTION_BUY_SEN, UInt64(), nUserID, itemType, nCount);
    req.nParam1 = nData1;
    req.nParam2 = nData2;
    req.nConfigCount = nConfigCount;
    send(req);
}

void ItemNetLogic::saleItem(const UInt64& i64ItemID, uint32_t nUserID, uint32_t nItemType, uint32_t nCount) {
    ItemInfoSendVo req = request(A::ITEM_ACTION_SALE, i64ItemID, nUserID, nItemType, nCount);
    send(req);
}

void ItemNetLogic::compoundItem(const UInt64& i64ItemID, uint32_t nUserID, uint32_t nItemType,
                                uint32_t nCount) {
    ItemInfoSendVo req = request(A::ITEM_ACTION_COMPOUND, i64ItemID, nUserID, nItemType, nCount);
    send(req);
}

}  // namespace game
