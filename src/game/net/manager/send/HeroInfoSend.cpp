/*
 * Passes the layout from a default `HeroInfoSendVo` to the base for request 5095.
 */
#include "game/net/manager/send/HeroInfoSend.h"

#include "game/net/vo/send/HeroInfoSendVo.h"

namespace game {

HeroInfoSend::HeroInfoSend() : FieldsSend(HeroInfoSendVo().layout()) {}

}  // namespace game
