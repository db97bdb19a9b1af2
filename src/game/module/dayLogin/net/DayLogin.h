#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5014 (`DAY_LOGIN`); its body's own fields come with its feature.
class DayLoginSendVo : public ActionSendVo {
public:
    DayLoginSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using DayLoginSend = FieldsSendOf<DayLoginSendVo>;

// Reply reader of 5014 (`DAY_LOGIN`): the action and result header, checked; the
// body is read by its feature.
class DayLoginReceive : public HeaderReceive {
public:
    DayLoginReceive();
};

}  // namespace game
