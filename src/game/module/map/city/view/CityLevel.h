#pragma once

#include <cstdint>

#include "engine/isolib/IsoSprite.h"

namespace game {

// The level badge of one slot.
class CityLevel : public engine::IsoSprite {
public:
    explicit CityLevel(uint32_t tileHeight) : IsoSprite(tileHeight) {}

    uint32_t index = 0;
};

}  // namespace game
