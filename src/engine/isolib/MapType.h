#pragma once

#include <cstdint>

namespace engine {

// The two map layouts the iso view can draw. The kind is chosen by the scene,
// not read from the map file.
class MapType {
public:
    static constexpr uint32_t STAGGERED = 1;
    static constexpr uint32_t DIAMOND = 2;
};

}  // namespace engine
