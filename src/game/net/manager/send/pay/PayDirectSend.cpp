/*
 * Gives the base writer the layout of a temporary PayDirectSendVo.
 */
#include "game/net/manager/send/pay/PayDirectSend.h"

#include "game/net/vo/send/pay/PayDirectSendVo.h"

namespace game {

PayDirectSend::PayDirectSend() : FieldsSend(PayDirectSendVo().layout()) {}

}  // namespace game
