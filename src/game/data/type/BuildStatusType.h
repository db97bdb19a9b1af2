#pragma once

#include <cstdint>

namespace game {

// The state code of a building record.
class BuildStatusType {
public:
    static constexpr uint32_t NORMAL = 0;
    static constexpr uint32_t BUILDING = 1;
    static constexpr uint32_t UPLEVEL = 2;
    static constexpr uint32_t DESTROY = 3;
};

}  // namespace game
