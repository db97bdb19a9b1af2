/*
 * Turns each chest operation into the same message with a different action code and hands it to
 * the send manager; nothing is returned here.
 */
#include "game/module/city/logic/ChestCDNetLogic.h"

#include "game/module/city/net/ChestCDInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = ChestCDActionType;

// The data field stays 0 for actions that need no argument; getActivityChest is the one that fills
// it, with the chest's id.
void send(uint32_t action, uint32_t data = 0) {
    ChestCDInfoSendVo vo;
    vo.sAction = action;
    vo.nData = data;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void ChestCDNetLogic::createChest() {
    send(A::MSG_CD_CHEST_ACTION_CREATE);
}

void ChestCDNetLogic::openChest() {
    send(A::MSG_CD_CHEST_ACTION_OPEN);
}

void ChestCDNetLogic::queryChest() {
    send(A::MSG_CD_CHEST_ACTION_QUERY);
}

void ChestCDNetLogic::queryActivityChest() {
    send(A::MSG_CD_CHEST_ACTION_QUERY_ACTIVITY);
}

void ChestCDNetLogic::getActivityChest(uint32_t id) {
    send(A::MSG_CD_CHEST_ACTION_GET_ACTIVITY, id);
}

}  // namespace game
