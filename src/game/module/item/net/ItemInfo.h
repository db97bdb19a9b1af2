#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5031 (`ITEM_INFO`); its body's own fields come with its feature.
class ItemInfoSendVo : public ActionSendVo {
public:
    ItemInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ItemInfoSend = FieldsSendOf<ItemInfoSendVo>;

// Reply reader of 5031 (`ITEM_INFO`): the action and result header, checked; the
// body is read by its feature.
class ItemInfoReceive : public HeaderReceive {
public:
    ItemInfoReceive();
};

}  // namespace game
