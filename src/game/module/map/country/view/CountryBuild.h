#pragma once

#include <string>

#include "engine/isolib/IsoSprite.h"
#include "runtime/geom/Point.h"

namespace game {

// The sprite of one cell of the object layer: a fixed feature of the tile
// map, or the model of a server object with its id and cell.
class CountryBuild : public engine::IsoSprite {
public:
    explicit CountryBuild(uint32_t tileHeight) : IsoSprite(tileHeight) {}

    // The decimal id of the server object shown; "-1" for none.
    std::string id64 = "-1";
    rt::Point pos;
};

// The level badge of an object (drawn by the level overlay).
class CountryBuildLevel : public engine::IsoSprite {
public:
    explicit CountryBuildLevel(uint32_t tileHeight) : IsoSprite(tileHeight) {}

    uint32_t lev = 0;
    rt::Point pos;
};

// The state icon of an object (drawn by the state overlay).
class CountryBuildState : public engine::IsoSprite {
public:
    explicit CountryBuildState(uint32_t tileHeight) : IsoSprite(tileHeight) {}
};

}  // namespace game
