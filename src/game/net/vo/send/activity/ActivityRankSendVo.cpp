/*
 * Ties this request to ACTIVITY_RANK; the general ranking uses RANK_TOPLIST_INFO instead.
 */
#include "game/net/vo/send/activity/ActivityRankSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ActivityRankSendVo::ActivityRankSendVo() : ActionSendVo(Protocol::ACTIVITY_RANK) {}

}  // namespace game
