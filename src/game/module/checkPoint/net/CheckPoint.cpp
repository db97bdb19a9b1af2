#include "game/module/checkPoint/net/CheckPoint.h"

#include "game/net/core/Protocol.h"

namespace game {

CheckPointSendVo::CheckPointSendVo() : ActionSendVo(Protocol::CHECKPOINT_INFO) {}

CheckPointReceive::CheckPointReceive() = default;

}  // namespace game
