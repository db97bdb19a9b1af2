/*
 * Sends the checkpoint requests: each call fills a fresh message, sets its action and hands it to
 * the send manager. Nothing is waited for here; the answers to the two `CheckPointSendVo` requests
 * are read by `CheckPointReceive`.
 */
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"

#include "game/core/playerstate/SmallAction.h"
#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void CheckPointNetLogic::queryCheckPointPos() {
    SmallActionSendVo vo;
    vo.sAction = SmallActionType::MSG_SMALL_ACTION_QUERY_FIRST_NEAR_PASS_POS;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void CheckPointNetLogic::queryCompleteCheckPoint() {
    CheckPointSendVo vo;
    vo.sAction = CheckPointActionType::QUERY_COMPLETE_CHECKPOINT_INFO;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void CheckPointNetLogic::getAwardCheckPoint(uint32_t passId) {
    CheckPointSendVo vo;
    vo.sAction = CheckPointActionType::MSG_WARROR_PASS_ACTION_GET_FIRST_PASS_AWARD;
    // This is a stage id, not a chapter number: chapter 3 is claimed with 3008.
    vo.nPassID = passId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
