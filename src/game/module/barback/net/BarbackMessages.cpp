/*
 * Registers the request writer and the reply reader under the same message number, so both
 * directions of troop traffic are bound together.
 */
#include "game/module/barback/net/BarbackMessages.h"

#include "game/module/barback/net/ArmyInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerBarbackMessages(MessageRegistry& registry) {
    registry.writer<ArmyInfoSend>(Protocol::ARMY_INFO);
    registry.reader<ArmyInfoReceive>(Protocol::ARMY_INFO);
}

}  // namespace game
