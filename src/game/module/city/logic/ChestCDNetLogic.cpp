#include "game/module/city/logic/ChestCDNetLogic.h"

#include "game/module/city/net/ChestCDInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void ChestCDNetLogic::queryChest() {
    ChestCDInfoSendVo vo;
    vo.sAction = 3;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void ChestCDNetLogic::queryActivityChest() {
    ChestCDInfoSendVo vo;
    vo.sAction = 4;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
