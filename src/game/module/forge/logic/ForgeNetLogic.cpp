#include "game/module/forge/logic/ForgeNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/EquipSendVo.h"

namespace game {

void ForgeNetLogic::equipList() {
    EquipSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
