#include "game/module/freeMoney/net/FreeMoneyMessages.h"

#include "game/module/freeMoney/net/FreeGold.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerFreeMoneyMessages(MessageRegistry& registry) {
    registry.writer<FreeGoldSend>(Protocol::FREE_GOLD);
    registry.reader<FreeGoldReceive>(Protocol::FREE_GOLD);
}

}  // namespace game
