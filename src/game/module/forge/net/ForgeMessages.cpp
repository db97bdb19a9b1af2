/*
 * Binds the equipment message's writer and reader under the same number, so requests and replies
 * both find their class.
 */
#include "game/module/forge/net/ForgeMessages.h"

#include "game/module/forge/net/EquipInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerForgeMessages(MessageRegistry& registry) {
    registry.writer<EquipInfoSend>(Protocol::EQUIP_INFO);
    registry.reader<EquipInfoReceive>(Protocol::EQUIP_INFO);
}

}  // namespace game
