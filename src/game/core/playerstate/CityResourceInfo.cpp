/*
 * Writes the resource request and stores the amounts of the reply in CityData.
 */
#include "game/core/playerstate/CityResourceInfo.h"

#include "game/data/CityData.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"

namespace game {

void CityResourceInfoSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    // The request carries its action in 16 bits, while the reply record reads a 32-bit one, so the
    // two layouts are not interchangeable.
    sendBytes.writeShort(static_cast<int32_t>(obj["action"].asInt()));
    sendBytes.writeShort(0);
    sendByteArray();
}

void CityResourceInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const auto vo = FieldsRead::record<CityResourceInfoReceiveVo>(in);
    if (vo.action != ResourceInfoActionType::UPDATE && vo.action != ResourceInfoActionType::QUERY) return;
    for (const auto& e : vo.entries) CityData::setResource(e.type, e.value, e.time);
}

}  // namespace game
