/*
 * Ties this request to the TOP_EFFECT id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/TopEffectSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

TopEffectSendVo::TopEffectSendVo() : ActionSendVo(Protocol::TOP_EFFECT) {}

}  // namespace game
