/*
 * Ties this request to the DAY_LOGIN id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/DayLoginSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

DayLoginSendVo::DayLoginSendVo() : ActionSendVo(Protocol::DAY_LOGIN) {}

}  // namespace game
