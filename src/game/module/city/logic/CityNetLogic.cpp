#include "game/module/city/logic/CityNetLogic.h"

#include <vector>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/type/EventType.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

CityNetLogic& CityNetLogic::getInstance() {
    static CityNetLogic instance;
    return instance;
}

void CityNetLogic::setBuildInfo(uint16_t result, rt::ByteArray& bytes) {
    if (result == RESULT_END) {
        dispatch(EventType::CITY_INIT_COMPLETE);
        return;
    }
    if (result != RESULT_PAGE) return;

    WireReader in(bytes);
    in.skip(6 * 4);
    const uint32_t count = in.countU32(BUILD_RECORD_SIZE);
    std::vector<BuildDataVo> page(count);
    for (auto& record : page) {
        record.id = in.u64Pair();
        record.type = in.u32();
        record.level = in.u16();
        record.index = in.u16();
        record.status = in.u32();
    }

    if (!CityData::cityDataFull) CityData::cityDataFull = std::make_shared<CityDataFull>();
    auto& slots = CityData::cityDataFull->buildData;
    for (const auto& record : page) {
        BuildDataVo* slot = nullptr;
        for (auto& s : slots) {
            if (s.index == record.index) {
                slot = &s;
                break;
            }
        }
        if (!slot) {
            slots.push_back(record);
            continue;
        }
        if (slot->status != 0) slot->oldStatus = slot->status;
        slot->id = record.id;
        slot->type = record.type;
        slot->level = record.level;
        slot->status = record.status;
        // The slot's index, not a reference into the list, which a listener may change.
        dispatch(EventType::CITY_BUILD_UPDATE_INFO, record.index);
    }
}

}  // namespace game
