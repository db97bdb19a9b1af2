#include "game/net/session/SystemInitComplete.h"

#include "engine/net/BaseSocket.h"
#include "game/common/HeartBeat.h"
#include "game/core/ShowError.h"
#include "game/net/core/CommonNet.h"
#include "game/net/core/WireReader.h"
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

void SystemInitCompleteReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0) {
        showError(Protocol::SYS_INIT_COMPLETE, result, true);
        return;
    }
    if (action != SystemInitCompleteActionType::REQ_HEART) return;
    const uint64_t millis = in.u64Pair().value();
    HeartBeat::getInstance().setSeverTime(static_cast<int64_t>(millis));
}

}  // namespace game
