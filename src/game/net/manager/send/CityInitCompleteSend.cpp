/*
 * Writes the fixed 12-byte body of request 5001, in which only the action comes from the caller.
 */
#include "game/net/manager/send/CityInitCompleteSend.h"

namespace game {

void CityInitCompleteSend::processor(const rt::Value& obj) {
    // The base step runs before the first write, and `sendByteArray` comes last, once the body is
    // complete.
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(obj["action"].asInt()));
    sendBytes.writeShort(0);
    sendBytes.writeUnsignedInt(0);
    sendBytes.writeUnsignedInt(0);
    sendByteArray();
}

}  // namespace game
