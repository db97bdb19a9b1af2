#pragma once

#include "engine/isolib/IsoSprite.h"

namespace game {

// One ground tile of the country map: the kit's cell sprite, except that it
// takes touches: the ground is what the finger drags and taps, and the map's
// gestures hear of a touch only through what lies under it.
class CountryFloor : public engine::IsoSprite {
public:
    explicit CountryFloor(uint32_t tileHeight) : IsoSprite(tileHeight) { setTouchable(true); }
};

}  // namespace game
