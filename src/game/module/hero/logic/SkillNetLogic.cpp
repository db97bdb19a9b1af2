/*
 * Builds the skill requests and passes them to the send manager; the learned levels change only
 * when the replies are read. The list query names a player, while level-up and resets share one
 * action record.
 */
#include "game/module/hero/logic/SkillNetLogic.h"

#include "game/data/CityData.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/module/hero/net/SkillOperate.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

void operate(uint32_t action, uint32_t skillType = 0) {
    SkillOperateSendVo vo;
    vo.sAction = action;
    vo.sData1 = skillType;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void SkillNetLogic::requestSkills() {
    SkillInfoSendVo vo;
    // Without city data the id is 0, the same fallback `SkillInfoReceive` compares the reply with.
    vo.idUser = UInt64(CityData::cityDataFull ? CityData::cityDataFull->cityId : 0, 0);
    SendActionManager::getInstance().sendMsgVo(vo);
}

void SkillNetLogic::levelUp(uint32_t skillType) {
    operate(SkillOperateActionType::LEV_UP, skillType);
}

void SkillNetLogic::resetCommon() {
    operate(SkillOperateActionType::RESET_COMMON);
}

void SkillNetLogic::resetMonster() {
    operate(SkillOperateActionType::RESET_MONSTER);
}

}  // namespace game
