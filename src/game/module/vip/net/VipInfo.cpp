#include "game/module/vip/net/VipInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

VIPSendVo::VIPSendVo() : ActionSendVo(Protocol::VIP_INFO) {}

VipInfoReceive::VipInfoReceive() = default;

}  // namespace game
