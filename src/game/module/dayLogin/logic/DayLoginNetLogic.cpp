#include "game/module/dayLogin/logic/DayLoginNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/DayLoginSendVo.h"

namespace game {

void DayLoginNetLogic::query() {
    DayLoginSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
