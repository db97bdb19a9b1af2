/*
 * Ties this request to the LIVENESS id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/LivenessSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

LivenessSendVo::LivenessSendVo() : ActionSendVo(Protocol::LIVENESS) {}

}  // namespace game
