#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5012 (`MSG_USER_TASK_ACTION`); its body's own fields come with its feature.
class TaskSendVo : public ActionSendVo {
public:
    TaskSendVo();
};

}  // namespace game
