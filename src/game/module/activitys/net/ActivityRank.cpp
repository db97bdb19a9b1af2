#include "game/module/activitys/net/ActivityRank.h"

#include "game/net/core/Protocol.h"

namespace game {

ActivityRankSendVo::ActivityRankSendVo() : ActionSendVo(Protocol::ACTIVITY_RANK) {}

ActivityRankReceive::ActivityRankReceive() = default;

}  // namespace game
