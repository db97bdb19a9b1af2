#include "game/net/session/LoginSelectCity.h"

namespace game {

void LoginSelectCitySend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(obj["action"].asInt()));
    // This zero and the later one fill the result and reserved fields, whatever obj holds for
    // them.
    sendBytes.writeShort(0);
    sendBytes.writeUnsignedInt(static_cast<uint32_t>(obj["cityId"].asInt()));
    sendBytes.writeUnsignedInt(0);
    sendByteArray();
}

}  // namespace game
