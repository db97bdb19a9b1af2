#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5218 (`ACTIVITY_RANK`); its body's own fields come with its feature.
class ActivityRankSendVo : public ActionSendVo {
public:
    ActivityRankSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ActivityRankSend = FieldsSendOf<ActivityRankSendVo>;

// Reply reader of 5218 (`ACTIVITY_RANK`): the action and result header, checked; the
// body is read by its feature.
class ActivityRankReceive : public HeaderReceive {
public:
    ActivityRankReceive();
};

}  // namespace game
