#pragma once

#include <cstdint>

namespace game {

class PayDirectStaticType {
public:
    // No limit: a stock left of this value is unlimited, and a gift offer
    // ending at this time never ends.
    static constexpr uint32_t PAY_DIRECT_LIMIT_NUM = 2000000000;
    // The lowest limited count.
    static constexpr uint32_t PAY_DIRECT_LIMIT_START_NUM = 1;
};

}  // namespace game
