/*
 * Registers the graveyard's writer and reader under one protocol id, so requests and replies share
 * the same message number.
 */
#include "game/module/cemetery/net/CemeteryMessages.h"

#include "game/module/cemetery/net/Graveyard.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerCemeteryMessages(MessageRegistry& registry) {
    registry.writer<GraveyardSend>(Protocol::GRAVEYARD_INFO);
    registry.reader<GraveyardReceive>(Protocol::GRAVEYARD_INFO);
}

}  // namespace game
