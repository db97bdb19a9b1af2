#pragma once

#include <cstdint>

namespace game {

// The ids of the update chain's steps.
class WaiterType {
public:
    static constexpr uint32_t GAFFER = 1;
    static constexpr uint32_t VERSION = 2;
    static constexpr uint32_t RESOURCE = 3;
    static constexpr uint32_t UPDATE = 4;
    static constexpr uint32_t CONFIG = 5;
    static constexpr uint32_t CASHIER = 6;
    static constexpr uint32_t WINRAR = 7;
};

}  // namespace game
