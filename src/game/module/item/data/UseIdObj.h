#pragma once

#include <cstdint>
#include <memory>

#include "game/net/core/UInt64.h"

namespace game {

class TimeQueueVo;

// The running job an item-use panel follows: by the job's own id, or by the
// id of what it works on (a march, a task) together with its queue type.
class UseIdObj {
public:
    explicit UseIdObj(const UInt64& id = {}, bool isTargetId = false, uint32_t timeQueueType = 5)
        : id(id), isTargetId(isTargetId), timeQueueType(timeQueueType) {}

    UInt64 id;
    bool isTargetId = false;
    uint32_t timeQueueType = 5;

    // The job as the queue store holds it now, or null.
    std::shared_ptr<TimeQueueVo> queue() const;
};

}  // namespace game
