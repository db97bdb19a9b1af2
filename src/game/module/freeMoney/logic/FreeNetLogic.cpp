#include "game/module/freeMoney/logic/FreeNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/playerstate/SmallAction.h"

namespace game {

void FreeNetLogic::requstAward() {
    SmallActionSendVo vo;
    vo.sAction = 10;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
