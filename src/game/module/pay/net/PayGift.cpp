#include "game/module/pay/net/PayGift.h"

#include "game/net/core/Protocol.h"

namespace game {

PayGiftSendVo::PayGiftSendVo() : ActionSendVo(Protocol::PAY_GIFT) {}

PayGiftReceive::PayGiftReceive() = default;

}  // namespace game
