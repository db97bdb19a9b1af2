/*
 * Ties this request to the TIME_QUEUE id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/TimeQueueSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TimeQueueSendVo::TimeQueueSendVo() : ActionSendVo(Protocol::TIME_QUEUE) {}

}  // namespace game
