#include "game/module/general/net/GeneralsInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

GeneralsInfoSendVo::GeneralsInfoSendVo() : ActionSendVo(Protocol::GENERALS_INFO) {}

GeneralsInfoReceive::GeneralsInfoReceive() = default;

}  // namespace game
