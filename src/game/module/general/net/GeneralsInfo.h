#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5138 (`GENERALS_INFO`); its body's own fields come with its feature.
class GeneralsInfoSendVo : public ActionSendVo {
public:
    GeneralsInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using GeneralsInfoSend = FieldsSendOf<GeneralsInfoSendVo>;

// Reply reader of 5138 (`GENERALS_INFO`): the action and result header, checked; the
// body is read by its feature.
class GeneralsInfoReceive : public HeaderReceive {
public:
    GeneralsInfoReceive();
};

}  // namespace game
