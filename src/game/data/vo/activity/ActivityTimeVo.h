#pragma once

#include <cstdint>

namespace game {

// The schedule of one activity, in seconds of the server clock: announced
// from `nPrepareTime`, running from `nStartTime`, over from `nEndTime`.
class ActivityTimeVo {
public:
    uint32_t nType = 0;
    uint32_t nPrepareTime = 0;
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
};

}  // namespace game
