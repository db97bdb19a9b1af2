#include "game/module/barback/net/ArmyInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

ArmyInfoSendVo::ArmyInfoSendVo() : ActionSendVo(Protocol::ARMY_INFO) {}

ArmyInfoReceive::ArmyInfoReceive() = default;

}  // namespace game
