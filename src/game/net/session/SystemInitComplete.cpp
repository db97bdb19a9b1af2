#include "game/net/session/SystemInitComplete.h"

#include "game/common/HeartBeat.h"
#include "game/core/ShowError.h"
#include "game/net/core/WireReader.h"

namespace game {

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
