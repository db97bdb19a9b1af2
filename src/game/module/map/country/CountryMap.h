#pragma once

#include "game/module/map/MapScene.h"

namespace game {

// The country map: it loads its tile map by itself, starts once loaded,
// and fires "countryLoadComplete" at every start. A start at the
// tutorial's step 500 finishes it and asks for the nearest checkpoint;
// otherwise the world map's explanation shows once when the tutorial asks
// for it.
class CountryMap : public MapScene {
public:
    CountryMap();

    void startMap() override;
};

}  // namespace game
