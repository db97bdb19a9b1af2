/*
 * Sends the two liveness requests, each in a fresh LivenessSendVo told apart by its action;
 * nothing is stored here.
 */
#include "game/module/city/logic/LivenessNetLogic.h"

#include "game/module/city/net/Liveness.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void LivenessNetLogic::queryInfo() {
    LivenessSendVo vo;
    vo.sAction = LivenessActionType::MSG_LIVENESS_ACTION_QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void LivenessNetLogic::getAward(uint32_t index) {
    LivenessSendVo vo;
    vo.sAction = LivenessActionType::MSG_LIVENESS_ACTION_GET_AWARD;
    // Passed on unchanged, so the caller supplies the number counted from 1.
    vo.index = index;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
