/*
 * Registers both directions of VIP_INFO, so that requests find their writer and replies their
 * reader.
 */
#include "game/module/vip/net/VipMessages.h"

#include "game/module/vip/net/VipInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerVipMessages(MessageRegistry& registry) {
    registry.writer<VipInfoSend>(Protocol::VIP_INFO);
    registry.reader<VipInfoReceive>(Protocol::VIP_INFO);
}

}  // namespace game
