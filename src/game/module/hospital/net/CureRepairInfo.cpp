#include "game/module/hospital/net/CureRepairInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

CureRepairInfoSendVo::CureRepairInfoSendVo() : ActionSendVo(Protocol::CURE_REPAIR_INFO) {}

CureRepairInfoReceive::CureRepairInfoReceive() = default;

}  // namespace game
