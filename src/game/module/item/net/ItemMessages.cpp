#include "game/module/item/net/ItemMessages.h"

#include "game/module/item/net/ItemInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerItemMessages(MessageRegistry& registry) {
    registry.writer<ItemInfoSend>(Protocol::ITEM_INFO);
    registry.reader<ItemInfoReceive>(Protocol::ITEM_INFO);
}

}  // namespace game
