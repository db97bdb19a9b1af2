/*
 * Ties both directions of one protocol number to the registry: the writer for requests and the
 * reader for their replies.
 */
#include "game/module/hospital/net/HospitalMessages.h"

#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerHospitalMessages(MessageRegistry& registry) {
    registry.writer<CureRepairInfoSend>(Protocol::CURE_REPAIR_INFO);
    registry.reader<CureRepairInfoReceive>(Protocol::CURE_REPAIR_INFO);
}

}  // namespace game
