#include "game/module/activitys/net/ActivityTime.h"

#include "game/net/core/Protocol.h"

namespace game {

ActivityTimeSendVo::ActivityTimeSendVo() : ActionSendVo(Protocol::ACTIVITY_TIME) {}

ActivityTimeReceive::ActivityTimeReceive() = default;

}  // namespace game
