#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5120 (`PRISON_INFO`); its body's own fields come with its feature.
class PrisonInfoSendVo : public ActionSendVo {
public:
    PrisonInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using PrisonInfoSend = FieldsSendOf<PrisonInfoSendVo>;

// Reply reader of 5120 (`PRISON_INFO`): the action and result header, checked; the
// body is read by its feature.
class PrisonInfoReceive : public HeaderReceive {
public:
    PrisonInfoReceive();
};

}  // namespace game
