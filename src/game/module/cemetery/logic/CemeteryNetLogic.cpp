/*
 * Builds the two graveyard requests, which differ only in their action and in what the target id
 * stands for.
 */
#include "game/module/cemetery/logic/CemeteryNetLogic.h"

#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/net/Graveyard.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

void send(uint32_t action, const UInt64& target) {
    GraveyardSendVo vo;
    vo.sAction = action;
    vo.idTarget = target;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void CemeteryNetLogic::requstDataList(const UInt64& cityId) {
    // Has to come before the send: with a list still open, the first frame of the new answer would
    // be added to the old entries.
    CemeteryData::getInstance().listRequested();
    send(GraveyardActionType::MSG_USER_CEMETERY_ACTION_QUERY, cityId);
}

void CemeteryNetLogic::reviveGeneral(const UInt64& generalId) {
    send(GraveyardActionType::MSG_USER_CEMETERY_ACTION_REVIVE, generalId);
}

}  // namespace game
