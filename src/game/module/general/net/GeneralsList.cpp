#include "game/module/general/net/GeneralsList.h"

#include "game/net/core/Protocol.h"

namespace game {

GeneralsListSendVo::GeneralsListSendVo() : ActionSendVo(Protocol::GENERALS_LIST) {}

GeneralsListReceive::GeneralsListReceive() = default;

}  // namespace game
