#include "game/module/hospital/logic/HospitalNetLogic.h"

#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void HospitalNetLogic::pushHurtArmy() {
    CureRepairInfoSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
