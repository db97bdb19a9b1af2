/*
 * Builds a free-gold request by giving its base class FREE_GOLD.
 */
#include "game/net/vo/send/pay/FreeGoldSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

FreeGoldSendVo::FreeGoldSendVo() : ActionSendVo(Protocol::FREE_GOLD) {}

}  // namespace game
