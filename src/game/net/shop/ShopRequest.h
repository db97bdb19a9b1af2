#pragma once

#include <cstdint>

#include "game/net/manager/FieldsSend.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of message 5029, the shops.
class ShopInfoActionType {
public:
    // Request: the goods of shop `nShopType`.
    static constexpr uint32_t ReqQeuryShopList = 1;
    // Replies of the goods stream: begin (empties the shop), data, end.
    static constexpr uint32_t ReqQeuryShopList_Begin = 2;
    static constexpr uint32_t ReqQeuryShopList_Data = 3;
    static constexpr uint32_t ReqQeuryShopList_End = 4;
    // Request and reply: a purchase.
    static constexpr uint32_t ReqBuyItem = 5;
};

// Request record of 5029 (`SHOP_INFO`): the goods query of a shop, or a
// purchase (item type, data 1 and 2, packs bought, the use-at-once flag and
// the pack size in `nParam1` to `nParam6`).
class ShopInfoSendVo : public ActionSendVo {
public:
    ShopInfoSendVo();

    uint32_t nShopType = 0;
    uint32_t nParam1 = 0;
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;
    uint32_t nParam4 = 0;
    uint32_t nParam5 = 0;
    uint32_t nParam6 = 0;
    uint32_t nArrNum = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5029: the 36-byte head (u16 action, u16 0, eight u32).
using ShopInfoSend = FieldsSendOf<ShopInfoSendVo>;

}  // namespace game
