#include "game/module/pay/net/PayMessages.h"

#include "game/module/pay/net/PayDirect.h"
#include "game/module/pay/net/PayGift.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerPayMessages(MessageRegistry& registry) {
    registry.writer<PayDirectSend>(Protocol::PAY_DIRECT);
    registry.writer<PayGiftSend>(Protocol::PAY_GIFT);
    registry.reader<PayDirectReceive>(Protocol::PAY_DIRECT);
    registry.reader<PayGiftReceive>(Protocol::PAY_GIFT);
}

}  // namespace game
