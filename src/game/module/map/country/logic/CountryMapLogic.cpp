#include "game/module/map/country/logic/CountryMapLogic.h"

#include "engine/core/Pools.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

bool CountryMapLogic::checkCountryKey() {
    return CityLogic::isHaveBuild(BARRACKS);
}

bool CountryMapLogic::gotoNoobBuildPos() {
    if (!NoobData::buildPos || NoobData::index != NOOB_PASS_MAP_STEP) return false;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(NOOB_START_PASS_MAP_BUILD);
    return true;
}

}  // namespace game
