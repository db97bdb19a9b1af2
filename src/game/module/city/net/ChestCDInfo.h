#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5135 (`CD_CHEST`); its body's own fields come with its feature.
class ChestCDInfoSendVo : public ActionSendVo {
public:
    ChestCDInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ChestCDInfoSend = FieldsSendOf<ChestCDInfoSendVo>;

// Reply reader of 5135 (`CD_CHEST`): the action and result header, checked; the
// body is read by its feature.
class ChestCDInfoReceive : public HeaderReceive {
public:
    ChestCDInfoReceive();
};

}  // namespace game
