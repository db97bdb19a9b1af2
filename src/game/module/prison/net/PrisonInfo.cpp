#include "game/module/prison/net/PrisonInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

PrisonInfoSendVo::PrisonInfoSendVo() : ActionSendVo(Protocol::PRISON_INFO) {}

PrisonInfoReceive::PrisonInfoReceive() = default;

}  // namespace game
