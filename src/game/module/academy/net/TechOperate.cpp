#include "game/module/academy/net/TechOperate.h"

#include "game/net/core/Protocol.h"

namespace game {

TechOperateSendVo::TechOperateSendVo() : ActionSendVo(Protocol::TECH_OPERATE) {}

TechOperateReceive::TechOperateReceive() = default;

}  // namespace game
