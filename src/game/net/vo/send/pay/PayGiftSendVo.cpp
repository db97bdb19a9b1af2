/*
 * Builds a gift payment request by giving its base class PAY_GIFT.
 */
#include "game/net/vo/send/pay/PayGiftSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

PayGiftSendVo::PayGiftSendVo() : ActionSendVo(Protocol::PAY_GIFT) {}

}  // namespace game
