#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5231 (`CHECKPOINT_INFO`); its body's own fields come with its feature.
class CheckPointSendVo : public ActionSendVo {
public:
    CheckPointSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using CheckPointSend = FieldsSendOf<CheckPointSendVo>;

// Reply reader of 5231 (`CHECKPOINT_INFO`): the action and result header, checked; the
// body is read by its feature.
class CheckPointReceive : public HeaderReceive {
public:
    CheckPointReceive();
};

}  // namespace game
