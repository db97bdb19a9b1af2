#pragma once

#include <cstdint>

namespace game {

// The state of a march.
class MarchStateType {
public:
    static constexpr uint32_t MARCH_STATE_GO_TO = 1;
    static constexpr uint32_t MARCH_STATE_GO_BACK = 2;
    static constexpr uint32_t MARCH_STATE_STAY = 3;
    static constexpr uint32_t MARCH_STATE_BATTLE = 4;
};

}  // namespace game
