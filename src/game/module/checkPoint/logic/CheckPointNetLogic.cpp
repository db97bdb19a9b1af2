#include "game/module/checkPoint/logic/CheckPointNetLogic.h"

#include "game/net/manager/SendActionManager.h"
#include "game/net/playerstate/SmallAction.h"

namespace game {

void CheckPointNetLogic::queryCheckPointPos() {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_QUERY_FIRST_NEAR_PASS_POS;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
