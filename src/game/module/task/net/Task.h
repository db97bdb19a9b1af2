#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5012 (`MSG_USER_TASK_ACTION`); its body's own fields come with its feature.
class TaskSendVo : public ActionSendVo {
public:
    TaskSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TaskSend = FieldsSendOf<TaskSendVo>;

// Reply reader of 5012 (`MSG_USER_TASK_ACTION`): the action and result header, checked; the
// body is read by its feature.
class TaskReceive : public HeaderReceive {
public:
    TaskReceive();
};

}  // namespace game
