#include "game/module/city/logic/LivenessNetLogic.h"

#include "game/module/city/net/Liveness.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void LivenessNetLogic::queryInfo() {
    LivenessSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
