#pragma once

#include "game/module/map/country/view/CountryBuild.h"
#include "game/module/map/country/view/CountryFloor.h"
#include "game/module/map/pools/MapSpritePool.h"

namespace game {

// The country map's pools, filled once by the scene when its map is built
// and kept for the process.
using CountryFloorPool = MapSpritePool<CountryFloor>;
using CountryBuildPool = MapSpritePool<CountryBuild>;
using CountryBuildLevelPool = MapSpritePool<CountryBuildLevel>;
using CountryBuildStatePool = MapSpritePool<CountryBuildState>;

}  // namespace game
