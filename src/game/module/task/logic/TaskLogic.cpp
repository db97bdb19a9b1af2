#include "game/module/task/logic/TaskLogic.h"

#include "game/module/task/net/Task.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void TaskLogic::getTaskList() {
    TaskSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
