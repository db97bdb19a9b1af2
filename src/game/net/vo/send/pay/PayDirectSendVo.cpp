/*
 * Builds a direct payment request by giving its base class PAY_DIRECT.
 */
#include "game/net/vo/send/pay/PayDirectSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

PayDirectSendVo::PayDirectSendVo() : ActionSendVo(Protocol::PAY_DIRECT) {}

}  // namespace game
