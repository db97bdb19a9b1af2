#pragma once

#include "game/module/map/MapScene.h"

namespace game {

// The home city scene: it loads its layout and tile map by itself, starts
// once loaded, and fires "cityLoadComplete" at every start. Its laid-out map
// is one half of the start-up rendezvous that asks for the tutorial progress.
class CityMap : public MapScene {
public:
    CityMap();

protected:
    void laidOut() override;
};

}  // namespace game
