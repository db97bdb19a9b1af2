/*
 * Asks the queue store anew on each call; without `isTargetId` the queue type plays no part.
 */
#include "game/module/item/data/UseIdObj.h"

#include "game/data/datas/TimeQueueData.h"

namespace game {

std::shared_ptr<TimeQueueVo> UseIdObj::queue() const {
    const auto& queues = TimeQueueData::getInstance();
    return isTargetId ? queues.getQueueDataByTargetId(id, timeQueueType) : queues.getQueueDataById(id);
}

}  // namespace game
