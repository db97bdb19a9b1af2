/*
 * Ties the MARK_INFO message to its reader, MarkInfoReceive; no writer is bound here.
 */
#include "game/module/markInfo/net/MarkInfoMessages.h"

#include "game/module/markInfo/net/MarkInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerMarkInfoMessages(MessageRegistry& registry) {
    registry.reader<MarkInfoReceive>(Protocol::MARK_INFO);
}

}  // namespace game
