/*
 * The 5082 writer supplies `FieldsSend` with the `TimeQueueSendVo` layout and nothing more.
 */
#include "game/net/manager/send/TimeQueueSend.h"

#include "game/net/vo/send/TimeQueueSendVo.h"

namespace game {

TimeQueueSend::TimeQueueSend() : FieldsSend(TimeQueueSendVo().layout()) {}

}  // namespace game
