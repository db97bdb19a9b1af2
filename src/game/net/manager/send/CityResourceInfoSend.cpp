/*
 * Writes the 4-byte body of request 5004: the caller's action, then a zero u16.
 */
#include "game/net/manager/send/CityResourceInfoSend.h"

namespace game {

void CityResourceInfoSend::processor(const rt::Value& obj) {
    // The base step precedes the writes, as in the other `SendAction` writers here.
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(obj["action"].asInt()));
    sendBytes.writeShort(0);
    sendByteArray();
}

}  // namespace game
