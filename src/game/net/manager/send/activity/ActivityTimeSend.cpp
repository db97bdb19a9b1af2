/*
 * The 5013 layout is set once, at construction, from a default `ActivityTimeSendVo`.
 */
#include "game/net/manager/send/activity/ActivityTimeSend.h"

#include "game/net/vo/send/activity/ActivityTimeSendVo.h"

namespace game {

ActivityTimeSend::ActivityTimeSend() : FieldsSend(ActivityTimeSendVo().layout()) {}

}  // namespace game
