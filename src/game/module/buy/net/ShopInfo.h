#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5029 (`SHOP_INFO`); its body's own fields come with its feature.
class ShopInfoSendVo : public ActionSendVo {
public:
    ShopInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ShopInfoSend = FieldsSendOf<ShopInfoSendVo>;

// Reply reader of 5029 (`SHOP_INFO`): the action and result header, checked; the
// body is read by its feature.
class ShopInfoReceive : public HeaderReceive {
public:
    ShopInfoReceive();
};

}  // namespace game
