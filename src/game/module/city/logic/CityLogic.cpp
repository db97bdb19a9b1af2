#include "game/module/city/logic/CityLogic.h"

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

std::string CityLogic::getServerName(int64_t k) {
    return TypeTexts::serverName(k);
}

bool CityLogic::isHaveBuild(uint32_t type, int64_t level) {
    const auto& city = CityData::cityDataFull;
    if (!city) return false;
    for (const BuildDataVo& build : city->buildData) {
        if (build.type != type) continue;
        if (build.level == 1 && build.status == 1) continue;  // the first level is still being built
        if (level < 1 || int64_t{build.level} >= level) return true;
    }
    return false;
}

std::vector<std::pair<uint32_t, uint32_t>> CityLogic::getBuildPrebuildLevel(uint32_t type, uint32_t level) {
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    auto data = MyStaticData::current();
    auto row = data ? data->buildUplev.get(int64_t{type} * 100 + level) : nullptr;
    if (!row) return pairs;
    if (row->prebuildtype1 > 0) pairs.emplace_back(row->prebuildtype1, row->prebuildlev1);
    if (row->prebuildtype2 > 0) pairs.emplace_back(row->prebuildtype2, row->prebuildlev2);
    return pairs;
}

bool CityLogic::buildIsLock(uint32_t type) {
    if (isHaveBuild(type, 2)) return false;
    for (const auto& [preType, preLevel] : getBuildPrebuildLevel(type, 1))
        if (!isHaveBuild(preType, preLevel)) return true;
    return false;
}

void CityLogic::clearCityData() {
    const auto& city = CityData::cityDataFull;
    if (!city || !city->cityCfg) return;
    for (const auto& item : city->cityCfg->root().select_nodes("//build/item")) {
        const pugi::xml_node node = item.node();
        BuildDataVo* build = city->getBuildByIndex(node.attribute("index").as_uint());
        if (!build) continue;
        build->type = node.attribute("buildType").as_uint();
        build->id = UInt64();
        build->level = 1;
        build->status = 0;
    }
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::CITY_BUILD_RESET);
}

}  // namespace game
