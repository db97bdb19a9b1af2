/*
 * The temporary `TopEffectSendVo` exists just long enough to give 5233 its layout.
 */
#include "game/net/manager/send/TopEffectSend.h"

#include "game/net/vo/send/TopEffectSendVo.h"

namespace game {

TopEffectSend::TopEffectSend() : FieldsSend(TopEffectSendVo().layout()) {}

}  // namespace game
