#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// The server's report for one production building: when it was last
// collected, when its stored amount was last brought up to date, and that amount.
class ResourceCollectVo {
public:
    // Sets the times through their setters, collect time first.
    explicit ResourceCollectVo(UInt64 idBuild = {}, uint32_t collectTime = 0, uint32_t updateTime = 0,
                               uint32_t amount = 0);

    UInt64 idBuild;
    uint32_t nRecoverData = 0;  // the amount held at `nLastUpdateTime`

    uint32_t nLastCollectTime() const { return _nLastCollectTime; }
    // 0 or 1 stands for "now" (the server clock in whole seconds).
    void setLastCollectTime(uint32_t value);
    uint32_t nLastUpdateTime() const { return _nLastUpdateTime; }
    // 0 stands for the collect time.
    void setLastUpdateTime(uint32_t value);

private:
    uint32_t _nLastCollectTime = 0;
    uint32_t _nLastUpdateTime = 0;
};

}  // namespace game
