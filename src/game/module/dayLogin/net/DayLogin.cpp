#include "game/module/dayLogin/net/DayLogin.h"

#include "game/net/core/Protocol.h"

namespace game {

DayLoginSendVo::DayLoginSendVo() : ActionSendVo(Protocol::DAY_LOGIN) {}

DayLoginReceive::DayLoginReceive() = default;

}  // namespace game
