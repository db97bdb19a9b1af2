/*
 * Sends the top-effect query through the shared send manager, setting nothing but the action.
 */
#include "game/module/more/logic/GodWeaponNetLogic.h"

#include "game/module/more/net/TopEffect.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void GodWeaponNetLogic::quark() {
    TopEffectSendVo vo;
    vo.sAction = TopEffectSendVo::QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
