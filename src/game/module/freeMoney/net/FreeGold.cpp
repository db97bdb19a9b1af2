#include "game/module/freeMoney/net/FreeGold.h"

#include "game/net/core/Protocol.h"

namespace game {

FreeGoldSendVo::FreeGoldSendVo() : ActionSendVo(Protocol::FREE_GOLD) {}

FreeGoldReceive::FreeGoldReceive() = default;

}  // namespace game
