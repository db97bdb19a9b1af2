/*
 * Ties the WAR_MASS message to its writer and its reader, which rally requests and replies go
 * through.
 */
#include "game/module/warRoom/net/WarRoomMessages.h"

#include "game/module/warRoom/net/WarMass.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerWarRoomMessages(MessageRegistry& registry) {
    registry.writer<WarMassSend>(Protocol::WAR_MASS);
    registry.reader<WarMassReceive>(Protocol::WAR_MASS);
}

}  // namespace game
