#include "game/module/city/net/Liveness.h"

#include "game/net/core/Protocol.h"

namespace game {

LivenessSendVo::LivenessSendVo() : ActionSendVo(Protocol::LIVENESS) {}

LivenessReceive::LivenessReceive() = default;

}  // namespace game
