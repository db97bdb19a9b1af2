/*
 * Replaces and drops the two connections held in CommonNet, and sends the session requests through
 * SendActionManager. Each opener works in the same order: dispose the old socket, attach the codec
 * to a new one, publish it in its holder, then connect. The singleton itself has no fields; the
 * connection state is in CommonNet's holders.
 */
#include "game/module/login/logic/LoginNetLogic.h"

#include <memory>

#include "engine/core/GameConfig.h"
#include "engine/net/SocketCode.h"
#include "game/module/login/logic/EntranceSocket.h"
#include "game/module/login/logic/GameSocket.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/manager/SendActionManager.h"
#include "game/net/vo/send/LoginEntranceServerSendVo.h"
#include "game/net/vo/send/LoginGameServerSendVo.h"
#include "game/net/vo/send/LoginSelectCitySendVo.h"
#include "runtime/codec/ByteArray.h"

namespace game {

namespace {

// Gives a new connection its frame splitter, which hands every frame to the reply registry.
void attachCode(engine::BaseSocket& socket) {
    auto code = std::make_shared<engine::SocketCode>();
    // The function captures nothing, so the codec keeps no hold on the socket it serves.
    code->setDecodePackageFun(
        [](rt::ByteArray& frame) { ReceiveActionManger::getInstance().receiveMsg(frame); });
    socket.setCode(code);
}

void drop(std::shared_ptr<engine::BaseSocket>& holder) {
    // Emptied first, so that code reached from the disposal sees no connection.
    std::shared_ptr<engine::BaseSocket> socket;
    socket.swap(holder);
    // The local pointer keeps the socket alive through its own disposal. An empty holder swaps in
    // null and nothing happens, so dropping twice is harmless.
    if (socket) socket->dispose();
}

void selectCity(uint32_t action, uint32_t cityId) {
    LoginSelectCitySendVo vo;
    vo.action = action;
    vo.cityId = cityId;
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

LoginNetLogic& LoginNetLogic::getInstance() {
    static LoginNetLogic instance;
    return instance;
}

void LoginNetLogic::connectionToEntranceServer() {
    disconnectEntranceServer();
    auto socket = std::make_shared<EntranceSocket>();
    attachCode(*socket);
    // Published before connecting, so code reached from connect already finds this socket in the
    // holder.
    CommonNet::ENTRANCE_SOCKET = socket;
    socket->connect(engine::GameConfig::SERVER_IP, engine::GameConfig::SERVER_PORT);
}

void LoginNetLogic::disconnectEntranceServer() {
    drop(CommonNet::ENTRANCE_SOCKET);
}

void LoginNetLogic::closeEntranceServerAndConnectGameServer() {
    disconnectEntranceServer();
    connectionToGameServer();
}

// Leaves the entrance connection alone; closeEntranceServerAndConnectGameServer is the path that
// drops it first.
void LoginNetLogic::connectionToGameServer() {
    disconnectGameServer();
    auto socket = std::make_shared<GameSocket>();
    attachCode(*socket);
    CommonNet::GAME_SOCKET = socket;
    socket->connect(engine::GameConfig::GAME_SERVER_IP, engine::GameConfig::GAME_SERVER_PORT);
}

void LoginNetLogic::disconnectGameServer() {
    drop(CommonNet::GAME_SOCKET);
}

// The entrance opener drops its own predecessor again, which by then finds an empty holder.
void LoginNetLogic::reconnectionToServer() {
    disconnectEntranceServer();
    disconnectGameServer();
    connectionToEntranceServer();
}

void LoginNetLogic::loginToEntranceServer() {
    LoginEntranceServerSendVo vo;
    SendActionManager::getInstance().sendMsgVo(vo);
}

// The account is read from GameConfig at the time of the call, so it must be set before this runs.
void LoginNetLogic::loginToGameServer() {
    LoginGameServerSendVo vo;
    vo.userName = engine::GameConfig::GAME_USERNAME;
    vo.userPass = engine::GameConfig::GAME_USERPASS;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void LoginNetLogic::loginSelectCity(uint32_t cityId) {
    selectCity(LoginSelectCitySendVo::ACTION_SELECT, cityId);
}

void LoginNetLogic::loginRemoveCity(uint32_t cityId) {
    selectCity(LoginSelectCitySendVo::ACTION_REMOVE, cityId);
}

}  // namespace game
