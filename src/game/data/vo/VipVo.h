#pragma once

#include <cstdint>

namespace game {

// The player's VIP record as the VIP reply gives it.
class VipVo {
public:
    uint32_t nParam1 = 0;  // end of the VIP time, server seconds
    uint32_t nParam2 = 0;  // VIP experience
    uint32_t nParam3 = 0;  // the server's VIP level
    uint32_t nParam4 = 0;  // VIP login days
    uint32_t nParam5 = 0;  // tomorrow's VIP reward
    uint32_t nParam6 = 0;  // carried
};

}  // namespace game
