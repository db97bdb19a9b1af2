#include "game/module/city/net/ChestCDInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

ChestCDInfoSendVo::ChestCDInfoSendVo() : ActionSendVo(Protocol::CD_CHEST) {}

ChestCDInfoReceive::ChestCDInfoReceive() = default;

}  // namespace game
