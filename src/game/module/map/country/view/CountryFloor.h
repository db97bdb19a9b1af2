#pragma once

#include "engine/isolib/IsoSprite.h"

namespace game {

// One ground tile of the country map: the kit's cell sprite as it is.
class CountryFloor : public engine::IsoSprite {
public:
    explicit CountryFloor(uint32_t tileHeight) : IsoSprite(tileHeight) {}
};

}  // namespace game
