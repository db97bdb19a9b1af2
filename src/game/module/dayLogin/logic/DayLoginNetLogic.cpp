/*
 * Builds the two sign-in requests and hands them to the send manager; a claim also leaves its kind
 * and day in the shared store.
 */
#include "game/module/dayLogin/logic/DayLoginNetLogic.h"

#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/net/DayLogin.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

void DayLoginNetLogic::query() {
    DayLoginSendVo vo;
    vo.action = DayLoginAcitonType::QUERY;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void DayLoginNetLogic::getAward(uint32_t kind, uint32_t day) {
    DayLoginData& store = DayLoginData::getInstance();
    // Stored before sending: markClaimed later finds the milestone by receiveCount.
    store.receiveType = kind;
    store.receiveCount = day;
    DayLoginSendVo vo;
    vo.action = DayLoginAcitonType::GET_AWARD;
    vo.nData1 = day;
    vo.sData1 = kind;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
