#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5009 (`MINI_ITEMS`); its body's own fields come with its feature.
class MiniItemsSendVo : public ActionSendVo {
public:
    MiniItemsSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using MiniItemsSend = FieldsSendOf<MiniItemsSendVo>;

// Reply reader of 5009 (`MINI_ITEMS`): the action and result header, checked; the
// body is read by its feature.
class MiniItemsReceive : public HeaderReceive {
public:
    MiniItemsReceive();
};

}  // namespace game
