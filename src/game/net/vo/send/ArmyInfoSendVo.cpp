#include "game/net/vo/send/ArmyInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ArmyInfoSendVo::ArmyInfoSendVo() : ActionSendVo(Protocol::ARMY_INFO) {}

}  // namespace game
