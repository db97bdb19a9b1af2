#pragma once

#include "game/module/map/city/view/CityBuild.h"
#include "game/module/map/city/view/CityFloor.h"
#include "game/module/map/city/view/CityLevel.h"
#include "game/pools/map/CitySpritePool.h"

namespace game {

// The home city's pools, filled by the scene once its map is laid out.
using CityFloorPool = CitySpritePool<CityFloor>;
using CityBuildPool = CitySpritePool<CityBuild>;
using CityLevelPool = CitySpritePool<CityLevel>;

}  // namespace game
