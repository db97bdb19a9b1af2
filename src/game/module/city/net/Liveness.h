#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5028 (`LIVENESS`); its body's own fields come with its feature.
class LivenessSendVo : public ActionSendVo {
public:
    LivenessSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using LivenessSend = FieldsSendOf<LivenessSendVo>;

// Reply reader of 5028 (`LIVENESS`): the action and result header, checked; the
// body is read by its feature.
class LivenessReceive : public HeaderReceive {
public:
    LivenessReceive();
};

}  // namespace game
