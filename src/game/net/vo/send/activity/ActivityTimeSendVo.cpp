/*
 * Ties this request to the ACTIVITY_TIME id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/activity/ActivityTimeSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ActivityTimeSendVo::ActivityTimeSendVo() : ActionSendVo(Protocol::ACTIVITY_TIME) {}

}  // namespace game
