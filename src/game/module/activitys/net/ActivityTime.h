#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5013 (`ACTIVITY_TIME`); its body's own fields come with its feature.
class ActivityTimeSendVo : public ActionSendVo {
public:
    ActivityTimeSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ActivityTimeSend = FieldsSendOf<ActivityTimeSendVo>;

// Reply reader of 5013 (`ACTIVITY_TIME`): the action and result header, checked; the
// body is read by its feature.
class ActivityTimeReceive : public HeaderReceive {
public:
    ActivityTimeReceive();
};

}  // namespace game
