#include "game/module/checkPoint/net/CheckPointMessages.h"

#include "game/module/checkPoint/net/CheckPoint.h"
#include "game/module/checkPoint/net/CheckPointWar.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerCheckPointMessages(MessageRegistry& registry) {
    registry.writer<CheckPointSend>(Protocol::CHECKPOINT_INFO);
    registry.reader<CheckPointReceive>(Protocol::CHECKPOINT_INFO);
    registry.reader<CheckPointWarReceive>(Protocol::CHECKPOINT_WAR_INFO);
}

}  // namespace game
