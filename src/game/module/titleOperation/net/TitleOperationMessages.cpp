/*
 * Ties the request writer and the reply reader of the title message to one protocol number, so
 * both directions share it.
 */
#include "game/module/titleOperation/net/TitleOperationMessages.h"

#include "game/module/titleOperation/net/TitleOperation.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerTitleOperationMessages(MessageRegistry& registry) {
    registry.writer<TitleOperationSend>(Protocol::TITLE_OPERATION);
    registry.reader<TitleOperationReceive>(Protocol::TITLE_OPERATION);
}

}  // namespace game
