#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/vo/activity/ActivityRankVo.h"
#include "game/net/core/UInt64.h"

namespace game {

// One activity ranking reply with its lines.
class ActivityRankReceiveVo {
public:
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nActivityType = 0;
    uint32_t nBeginTime = 0;  // 0: no such period
    uint32_t nEndTime = 0;
    uint32_t nMyPos = 0;
    uint32_t nEndFlag = 0;  // 1 on the last frame of a ranking in several frames
    uint32_t nCount = 0;
    UInt64 i64Param;
    std::vector<std::shared_ptr<ActivityRankVo>> vos;
};

}  // namespace game
