/*
 * Sends the request for the VIP state, leaving its six parameters at 0.
 */
#include "game/module/vip/logic/VIPNetLogic.h"

#include "game/module/vip/net/VipInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void VIPNetLogic::requestVip() {
    VIPSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
