#include "game/module/prison/net/PrisonMessages.h"

#include "game/module/prison/net/Graveyard.h"
#include "game/module/prison/net/PrisonInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerPrisonMessages(MessageRegistry& registry) {
    registry.writer<PrisonInfoSend>(Protocol::PRISON_INFO);
    registry.writer<GraveyardSend>(Protocol::GRAVEYARD_INFO);
    registry.reader<PrisonInfoReceive>(Protocol::PRISON_INFO);
    registry.reader<GraveyardReceive>(Protocol::GRAVEYARD_INFO);
}

}  // namespace game
