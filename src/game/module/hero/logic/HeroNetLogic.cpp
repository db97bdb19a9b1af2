/*
 * Turns each hero request into one shared message record, varying only the action, its number and,
 * for a new hero, the name. Sending changes no local data; that waits for the reply in
 * `HeroActReceive`.
 */
#include "game/module/hero/logic/HeroNetLogic.h"

#include "game/module/hero/net/HeroAct.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = HeroActActionType;

void sendAct(uint32_t action, uint32_t data, const std::string& name = {}) {
    HeroActSendVo vo;
    vo.sAction = action;
    vo.nData = data;
    vo.szName = name;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void HeroNetLogic::heroActReward(uint32_t money) {
    sendAct(A::MSG_HERO_ACT_ACTION_TYPE_REWARD, money);
}

void HeroNetLogic::heroActRevive() {
    // Revival has no value of its own, so 0 fills the slot.
    sendAct(A::MSG_HERO_ACT_ACTION_TYPE_REVIVE, 0);
}

void HeroNetLogic::heroActRecruitNew(uint32_t icon, const std::string& name) {
    sendAct(A::MSG_HERO_ACT_ACTION_TYPE_RECRUIT_NEW, icon, name);
}

void HeroNetLogic::heroChangeIcon(uint32_t icon) {
    sendAct(A::MSG_HERO_ACT_ACTION_TYPE_LOOKFACE_SET, icon);
}

}  // namespace game
