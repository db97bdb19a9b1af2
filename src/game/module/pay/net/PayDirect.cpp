#include "game/module/pay/net/PayDirect.h"

#include "game/net/core/Protocol.h"

namespace game {

PayDirectSendVo::PayDirectSendVo() : ActionSendVo(Protocol::PAY_DIRECT) {}

PayDirectReceive::PayDirectReceive() = default;

}  // namespace game
