/*
 * Ties the prison's protocol number to both directions, the writer for requests and the reader for
 * replies and pushes.
 */
#include "game/module/prison/net/PrisonMessages.h"

#include "game/module/prison/net/PrisonInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerPrisonMessages(MessageRegistry& registry) {
    registry.writer<PrisonInfoSend>(Protocol::PRISON_INFO);
    registry.reader<PrisonInfoReceive>(Protocol::PRISON_INFO);
}

}  // namespace game
