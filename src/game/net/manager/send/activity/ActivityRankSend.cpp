/*
 * The 5218 writer forwards the layout of a temporary `ActivityRankSendVo` to its base.
 */
#include "game/net/manager/send/activity/ActivityRankSend.h"

#include "game/net/vo/send/activity/ActivityRankSendVo.h"

namespace game {

ActivityRankSend::ActivityRankSend() : FieldsSend(ActivityRankSendVo().layout()) {}

}  // namespace game
