#pragma once

#include <cstdint>
#include <string>

namespace engine {

// One tile set of a map: a single picture, referred to by cells through its first gid.
struct MapConfigTileVo {
    // The tile set's firstgid.
    uint32_t id = 0;
    // The texture that pictures the tile set in the map-tile asset store.
    std::string name;
    // A game-defined tile category; 0 when the tile set defines none.
    uint32_t type = 0;

    bool operator==(const MapConfigTileVo&) const = default;
};

}  // namespace engine
