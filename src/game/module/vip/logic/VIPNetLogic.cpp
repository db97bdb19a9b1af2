#include "game/module/vip/logic/VIPNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/VIPSendVo.h"

namespace game {

void VIPNetLogic::requestVip() {
    VIPSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
