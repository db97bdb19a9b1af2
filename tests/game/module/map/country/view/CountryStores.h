// The country map's process-wide stores and sprite pools, emptied: what a
// scene built over them leaves to the next test.
#pragma once

#include "game/data/CountryData.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/logic/CountryMapLogic.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/pools/CountryPools.h"

namespace countrytest {

inline void emptyCountryStores() {
    game::MapInfoData::getInstnace().dataDispose();
    game::CountryData::resetForTests();
    game::CountryNetLogic::resetForTests();
    game::CountryMapLogic::resetForTests();
    game::CountryFloorPool::resetForTests();
    game::CountryBuildPool::resetForTests();
    game::CountryBuildLevelPool::resetForTests();
    game::CountryBuildStatePool::resetForTests();
}

}  // namespace countrytest
