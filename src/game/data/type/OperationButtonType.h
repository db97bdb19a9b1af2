#pragma once

#include <cstdint>

namespace game {

class OperationButtonType {
public:
    // A button that opens at level five.
    static constexpr uint32_t FIVE_LEVEL_OPEN = 1;
};

}  // namespace game
