/*
 * Turns the academy's actions into messages and hands them to SendActionManager; no answer is
 * awaited or returned here.
 */
#include "game/module/academy/logic/AcademyNetLogic.h"

#include "game/module/academy/net/TechInfo.h"
#include "game/module/academy/net/TechOperate.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

// Starting and instant completion share one message and differ only in its action, so a further
// operation needs just a new action value.
void operate(uint32_t action, uint32_t techId) {
    TechOperateSendVo vo;
    vo.action = action;
    vo.techId = techId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void AcademyNetLogic::getTechInfo() {
    TechInfoSendVo vo;
    vo.action = TechInfoActionType::INFO_SYN;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void AcademyNetLogic::study(uint32_t techId) {
    operate(TechOperateActionType::STUDY, techId);
}

void AcademyNetLogic::studyImmediately(uint32_t techId) {
    operate(TechOperateActionType::STUDY_IMMEDIATELY, techId);
}

}  // namespace game
