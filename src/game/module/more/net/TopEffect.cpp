#include "game/module/more/net/TopEffect.h"

#include "game/net/core/Protocol.h"

namespace game {

TopEffectSendVo::TopEffectSendVo() : ActionSendVo(Protocol::TOP_EFFECT) {}

TopEffectReceive::TopEffectReceive() = default;

}  // namespace game
