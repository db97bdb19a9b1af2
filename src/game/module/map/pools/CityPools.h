#pragma once

#include "game/module/map/city/view/CityBuild.h"
#include "game/module/map/city/view/CityFloor.h"
#include "game/module/map/city/view/CityLevel.h"
#include "game/module/map/pools/MapSpritePool.h"

namespace game {

// The home city's pools, filled by the scene once its map is laid out.
using CityFloorPool = MapSpritePool<CityFloor>;
using CityBuildPool = MapSpritePool<CityBuild>;
using CityLevelPool = MapSpritePool<CityLevel>;

}  // namespace game
