/*
 * Ties three protocol ids, the tavern, one general and the generals list, to the classes that
 * write their requests and read their replies.
 */
#include "game/module/general/net/GeneralMessages.h"

#include "game/module/general/net/GeneralsInfo.h"
#include "game/module/general/net/GeneralsList.h"
#include "game/module/general/net/Tavern.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

// Each id needs both a writer and a reader; a new message of this feature is added as such a pair.
void registerGeneralMessages(MessageRegistry& registry) {
    registry.writer<TavernSend>(Protocol::TAVERN);
    registry.writer<GeneralsInfoSend>(Protocol::GENERALS_INFO);
    registry.writer<GeneralsListSend>(Protocol::GENERALS_LIST);
    registry.reader<TavernReceive>(Protocol::TAVERN);
    registry.reader<GeneralsInfoReceive>(Protocol::GENERALS_INFO);
    registry.reader<GeneralsListReceive>(Protocol::GENERALS_LIST);
}

}  // namespace game
