/*
 * Asks the server for the altar values with a small action that carries only its type.
 */
#include "game/module/altar/logic/AltarNetLogic.h"

#include "game/core/playerstate/SmallAction.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void AltarNetLogic::requstData() {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_HERO_KILL_AWARD;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
