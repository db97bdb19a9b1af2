#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5119 (`FREE_GOLD`); its body's own fields come with its feature.
class FreeGoldSendVo : public ActionSendVo {
public:
    FreeGoldSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using FreeGoldSend = FieldsSendOf<FreeGoldSendVo>;

// Reply reader of 5119 (`FREE_GOLD`): the action and result header, checked; the
// body is read by its feature.
class FreeGoldReceive : public HeaderReceive {
public:
    FreeGoldReceive();
};

}  // namespace game
