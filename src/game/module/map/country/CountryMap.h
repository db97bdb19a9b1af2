#pragma once

#include "game/module/map/MapScene.h"

namespace game {

// The country map: it loads its tile map by itself, starts once loaded,
// and fires "countryLoadComplete" at every start.
class CountryMap : public MapScene {
public:
    CountryMap();
};

}  // namespace game
