#include "game/module/treasury/logic/TreasuryNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/TreasurySendVo.h"

namespace game {

void TreasuryNetLogic::requestDate() {
    TreasurySendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
