/*
 * Gives the base writer the layout of a temporary PayGiftSendVo.
 */
#include "game/net/manager/send/pay/PayGiftSend.h"

#include "game/net/vo/send/pay/PayGiftSendVo.h"

namespace game {

PayGiftSend::PayGiftSend() : FieldsSend(PayGiftSendVo().layout()) {}

}  // namespace game
