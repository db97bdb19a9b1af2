#pragma once

#include "game/module/map/MapScene.h"

namespace game {

// The home city scene: it loads its layout and tile map by itself, starts
// once loaded, and fires "cityLoadComplete" at every start.
class CityMap : public MapScene {
public:
    CityMap();
};

}  // namespace game
