#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5139 (`GENERALS_LIST`); its body's own fields come with its feature.
class GeneralsListSendVo : public ActionSendVo {
public:
    GeneralsListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using GeneralsListSend = FieldsSendOf<GeneralsListSendVo>;

// Reply reader of 5139 (`GENERALS_LIST`): the action and result header, checked; the
// body is read by its feature.
class GeneralsListReceive : public HeaderReceive {
public:
    GeneralsListReceive();
};

}  // namespace game
