/*
 * Connects message 5031 to its writer and reader, and ties the tutorial to an accepted item use.
 */
#include "game/module/item/net/ItemMessages.h"

#include "game/module/item/net/ItemInfo.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerItemMessages(MessageRegistry& registry) {
    registry.writer<ItemInfoSend>(Protocol::ITEM_INFO);
    registry.reader<ItemInfoReceive>(Protocol::ITEM_INFO);
    // The tutorial's step of using an item.
    registry.withReader<ItemInfoReceive>(Protocol::ITEM_INFO, [](ItemInfoReceive& items) {
        // Fires only for replies with result 0, since the reader returns before its hooks on a
        // refusal; a refused use does not finish the step.
        items.actionHooks.add(ItemInfoActionType::ITEM_ACTION_USE, [](const ItemInfoReceiveVo&) {
            NoobManager::getInstance().finishStep("step_17");
        });
    });
}

}  // namespace game
