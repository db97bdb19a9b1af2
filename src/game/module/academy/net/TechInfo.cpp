#include "game/module/academy/net/TechInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

TechInfoSendVo::TechInfoSendVo() : ActionSendVo(Protocol::TECH_INFO) {}

TechInfoReceive::TechInfoReceive() = default;

}  // namespace game
