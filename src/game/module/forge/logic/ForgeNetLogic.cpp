#include "game/module/forge/logic/ForgeNetLogic.h"

#include "game/module/forge/net/EquipInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void ForgeNetLogic::equipList() {
    EquipSendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
