#include "game/module/city/logic/CityNetLogic.h"

#include <string>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/city/net/CityBuildInfo.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/WireReader.h"
#include "game/net/manager/SendActionManager.h"
#include "game/sound/SoundManager.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = BuildInfoActionType;

// The slots whose buildings the first tutorial steps wait for.
constexpr uint32_t CITY_HALL_SLOT = 1;
constexpr uint32_t FIRST_FARM_SLOT = 30;

void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

// The tutorial step that a building's new status finishes, or none.
const char* tutorialStep(const BuildDataVo& build) {
    if (build.index == CITY_HALL_SLOT)
        return build.status == 2 ? "step_10" : build.status == 0 ? "step_11" : nullptr;
    if (build.index == FIRST_FARM_SLOT && build.type == BuildType::FARM)
        return build.status == 1 ? "step_5" : build.status == 0 ? "step_6" : nullptr;
    return nullptr;
}

}  // namespace

CityNetLogic& CityNetLogic::getInstance() {
    static CityNetLogic instance;
    return instance;
}

void CityNetLogic::sendBuild(uint32_t action, uint32_t buildType, uint32_t index) {
    CityBuildInfoSendVo vo;
    vo.action = action;
    vo.buildType = buildType;
    vo.index = index;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void CityNetLogic::sendForBuilding(uint32_t action, const UInt64& id, uint32_t level) {
    CityBuildInfoSendVo vo;
    vo.action = action;
    vo.id = id;
    vo.level = level;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void CityNetLogic::cityBuildBuilding(uint32_t buildType, uint32_t index) {
    sendBuild(A::BUILD_BUILDING, buildType, index);
}
void CityNetLogic::cityBuildImmediately(uint32_t buildType, uint32_t index) {
    sendBuild(A::BUILD_IMMEDIATELY_BUILDING, buildType, index);
}
void CityNetLogic::cityBuildUpgrade(const UInt64& id, uint32_t level) {
    sendForBuilding(A::BUILD_UPGRADE, id, level);
}
void CityNetLogic::cityUpgradeImmediately(const UInt64& id, uint32_t level) {
    sendForBuilding(A::BUILD_IMMEDIATELY_UPGRADE, id, level);
}
void CityNetLogic::cityBuildDestroy(const UInt64& id) {
    sendForBuilding(A::BUILD_DESTROY, id);
}
void CityNetLogic::cityBuildDestroyImmediately(const UInt64& id) {
    sendForBuilding(A::BUILD_IMMEDIATELY_DESTROY, id);
}

std::vector<BuildDataVo> CityNetLogic::readBuildings(rt::ByteArray& bytes) {
    WireReader in(bytes);
    in.skip(LEAD_IN_SIZE);
    const uint32_t count = in.countU32(BUILD_RECORD_SIZE);
    std::vector<BuildDataVo> page(count);  // bounded by the bytes left
    for (auto& record : page) {
        record.id = in.u64Pair();
        record.type = in.u32();
        record.level = in.u16();
        record.index = in.u16();
        record.status = in.u32();
    }
    return page;
}

void CityNetLogic::setBuildInfo(uint16_t result, rt::ByteArray& bytes) {
    if (result == RESULT_END) {
        dispatch(EventType::CITY_INIT_COMPLETE);
        return;
    }
    if (result != RESULT_PAGE) return;

    const std::vector<BuildDataVo> page = readBuildings(bytes);
    if (!CityData::cityDataFull) CityData::cityDataFull = std::make_shared<CityDataFull>();
    auto& city = *CityData::cityDataFull;
    for (const auto& record : page) {
        BuildDataVo* slot = city.getBuildByIndex(record.index);
        if (!slot) {
            city.buildData.push_back(record);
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

void CityNetLogic::buildDestroy(rt::ByteArray& bytes) {
    const UInt64 id = WireReader(bytes).u64Pair();
    BuildDataVo* build = CityData::cityDataFull ? CityData::cityDataFull->getBuildById(id) : nullptr;
    if (!build) return;
    build->setDefaultValue();
    dispatch(EventType::CITY_BUILD_UPDATE_INFO, build->index);
}

void CityNetLogic::buildUpdateInfo(rt::ByteArray& bytes) {
    const std::vector<BuildDataVo> page = readBuildings(bytes);
    for (const auto& record : page) {
        BuildDataVo* slot =
            CityData::cityDataFull ? CityData::cityDataFull->getBuildByIndex(record.index) : nullptr;
        if (!slot) continue;
        slot->id = record.id;
        slot->type = record.type;
        slot->level = record.level;
        slot->status = record.status;
        if (record.status > 0) slot->oldStatus = record.status;
        dispatch(EventType::CITY_BUILD_UPDATE_INFO, record.index);
        if (const char* step = tutorialStep(record)) NoobManager::getInstance().finishStep(step);
        SoundManager::getInstance().playSound(record.status == 0 ? "2002" : "2001");
    }
}

}  // namespace game
