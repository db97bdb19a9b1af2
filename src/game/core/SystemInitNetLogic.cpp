/*
 * Sends the start-up requests of the running game as small action records through
 * SendActionManager. Six of the methods differ only in the action they pass to the shared helper,
 * while the resource query builds its own record because it belongs to another message. Nothing is
 * returned or remembered here.
 */
#include "game/core/SystemInitNetLogic.h"

#include "engine/net/BaseSocket.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/data/actionType/ResourceInfoActionType.h"
#include "game/net/vo/data/actionType/SystemInitCompleteActionType.h"
#include "game/net/vo/send/CityResourceInfoSendVo.h"
#include "game/net/vo/send/SystemInitCompleteSendVo.h"
#include "runtime/net/TcpSocket.h"

namespace game {

namespace {

void sendSystem(uint32_t action) {
    SystemInitCompleteSendVo vo(action);
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void SystemInitNetLogic::requestHeartBeat() {
    const auto& game = CommonNet::GAME_SOCKET;
    // The order of the tests matters, as each one guards the dereference in the next. A heartbeat
    // that finds no connected socket is dropped here, not kept for later.
    if (!game || !game->socket() || !game->socket()->connected()) return;
    sendSystem(SystemInitCompleteActionType::REQ_HEART);
}

void SystemInitNetLogic::cityInitComplete() {
    sendSystem(SystemInitCompleteActionType::INIT_COMPLETE);
}

void SystemInitNetLogic::requestMarkData() {
    sendSystem(SystemInitCompleteActionType::GET_MARK_DATA);
}

void SystemInitNetLogic::requestItemList() {
    sendSystem(SystemInitCompleteActionType::REQ_ITEMLIST);
}

void SystemInitNetLogic::getAllQueue() {
    sendSystem(SystemInitCompleteActionType::GET_ALL_QUEUE);
}

void SystemInitNetLogic::requestItemAddList() {
    sendSystem(SystemInitCompleteActionType::GET_ITEM_ADD_EFFECT);
}

void SystemInitNetLogic::getAllResource() {
    CityResourceInfoSendVo vo(ResourceInfoActionType::QUERY);
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace game
