#include "game/core/playerstate/CityResourceInfo.h"

#include <vector>

#include "game/data/CityData.h"
#include "game/net/core/WireReader.h"

namespace game {

void CityResourceInfoSend::processor(const rt::Value& obj) {
    SendAction::processor(obj);
    sendBytes.writeShort(static_cast<int32_t>(obj["action"].asInt()));
    sendBytes.writeShort(0);
    sendByteArray();
}

namespace {

struct Entry {
    uint32_t type, value, time;
};

}  // namespace

void CityResourceInfoReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    const uint32_t action = in.u32();
    in.u32();  // not used by the client
    const uint32_t count = in.countU32(ENTRY_SIZE);
    std::vector<Entry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t type = in.u32();
        uint32_t value = in.u32();
        entries.push_back({type, value, in.u32()});
    }
    if (action != ResourceInfoActionType::UPDATE && action != ResourceInfoActionType::QUERY) return;
    for (const auto& e : entries) CityData::setResource(e.type, e.value, e.time);
}

}  // namespace game
