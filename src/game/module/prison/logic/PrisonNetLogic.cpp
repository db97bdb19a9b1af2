/*
 * Turns each prison request into a PrisonInfoVo with an action and an id and passes it to
 * SendActionManager; the answers come back through PrisonInfoReceive.
 */
#include "game/module/prison/logic/PrisonNetLogic.h"

#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/prison/net/PrisonInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = PrisonInfoVoType;

// An action without a target sends the default id.
void send(uint32_t action, const UInt64& data = UInt64()) {
    PrisonInfoVo vo;
    vo.action = action;
    vo.i64Data = data;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void PrisonNetLogic::requestList() {
    // Without a prison nothing is sent, so no answer follows.
    if (!CityLogic::isHaveBuild(BuildType::PRISON, 1)) return;
    send(A::MSG_USER_PRISON_ACTION_QUERY);
}

void PrisonNetLogic::UPdatePrison(const UInt64& prisonerId) {
    send(A::MSG_USER_PRISON_ACTION_UPDATE, prisonerId);
}

void PrisonNetLogic::DisposePrison(const UInt64& prisonerId) {
    send(A::MSG_USER_PRISON_ACTION_RELEASE, prisonerId);
}

void PrisonNetLogic::KillPrison(const UInt64& prisonerId) {
    send(A::MSG_USER_PRISON_ACTION_EXECUTE, prisonerId);
}

void PrisonNetLogic::updatePlayerPrison(uint32_t playerId) {
    // The 32-bit player id travels in the low word, with 0 as the high word.
    send(A::MSG_USER_PRISON_ACTION_QUERY_LIST, UInt64(playerId, 0));
}

}  // namespace game
