#include "game/module/hospital/logic/HospitalNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/CureRepairInfoSendVo.h"

namespace game {

void HospitalNetLogic::pushHurtArmy() {
    CureRepairInfoSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
