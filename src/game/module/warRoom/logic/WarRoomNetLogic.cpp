/*
 * Puts an action and a rally id into one WarMassSendVo and hands it to the send manager. Nothing
 * comes back to the caller: replies go through WarMassReceive, which itself calls synchrOneRally
 * for a changed rally.
 */
#include "game/module/warRoom/logic/WarRoomNetLogic.h"

#include "game/module/warRoom/net/WarMass.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

using A = WarMassActionType;

void WarRoomNetLogic::send(uint32_t action, const UInt64& rallyId) {
    WarMassSendVo vo;
    vo.sAction = action;
    vo.idRally = rallyId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void WarRoomNetLogic::queryAtkRally() {
    // A list query names no rally, so the id stays at its default.
    send(A::MSG_CLIENT_RALLY_ACTION_QUERY_ATK_RALLY, UInt64());
}

void WarRoomNetLogic::queryDefRally() {
    send(A::MSG_CLIENT_RALLY_ACTION_QUERY_DEF_RALLY, UInt64());
}

void WarRoomNetLogic::addRallySlot(const UInt64& rallyId) {
    send(A::MSG_CLIENT_RALLY_ACTION_ADD_RALLY_SLOT, rallyId);
}

void WarRoomNetLogic::synchrOneRally(const UInt64& rallyId) {
    send(A::MSG_CLIENT_RALLY_ACTION_QUERY_ONE_RALLY, rallyId);
}

void WarRoomNetLogic::cancleRally(const UInt64& rallyId) {
    send(A::MSG_CLIENT_RALLY_ACTION_CANCEI_RALLY, rallyId);
}

}  // namespace game
