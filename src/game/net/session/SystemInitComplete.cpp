#include "game/net/session/SystemInitComplete.h"

#include "engine/net/BaseSocket.h"
#include "game/net/core/CommonNet.h"
#include "game/net/manager/SendActionManager.h"
#include "runtime/net/TcpSocket.h"

namespace game {

void sendHeartBeat() {
    const auto& game = CommonNet::GAME_SOCKET;
    if (!game || !game->socket() || !game->socket()->connected()) return;
    SystemInitCompleteSendVo vo(SystemInitCompleteActionType::REQ_HEART);
    SendActionManager::getInstance().sendMsgVo(vo);
}

void CityInitCompleteSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(obj["action"].asInt()));
    sendBytes.writeShort(0);
    sendBytes.writeUnsignedInt(0);
    sendBytes.writeUnsignedInt(0);
    sendByteArray();
}

}  // namespace game
