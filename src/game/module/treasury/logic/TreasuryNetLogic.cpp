#include "game/module/treasury/logic/TreasuryNetLogic.h"

#include "game/module/treasury/net/Treasury.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void TreasuryNetLogic::requestDate() {
    TreasurySendVo vo;
    vo.sAction = 1;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
