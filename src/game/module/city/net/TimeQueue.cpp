#include "game/module/city/net/TimeQueue.h"

#include "game/net/core/Protocol.h"

namespace game {

TimeQueueSendVo::TimeQueueSendVo() : ActionSendVo(Protocol::TIME_QUEUE) {}

void TimeQueueReceive::body(uint16_t, uint16_t result, WireReader&) {
    if (result != 0) showResultError(Protocol::TIME_QUEUE, result, true);
}

}  // namespace game
