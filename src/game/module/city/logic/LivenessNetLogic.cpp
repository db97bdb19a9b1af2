#include "game/module/city/logic/LivenessNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/LivenessSendVo.h"

namespace game {

void LivenessNetLogic::queryInfo() {
    LivenessSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
