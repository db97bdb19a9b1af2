#include "game/module/dayLogin/logic/DayLoginNetLogic.h"

#include "game/module/dayLogin/net/DayLogin.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void DayLoginNetLogic::query() {
    DayLoginSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
