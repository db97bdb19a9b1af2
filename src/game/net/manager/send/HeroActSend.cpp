/*
 * The 5122 writer only selects the `HeroActSendVo` layout; `FieldsSend` handles the rest.
 */
#include "game/net/manager/send/HeroActSend.h"

#include "game/net/vo/send/HeroActSendVo.h"

namespace game {

HeroActSend::HeroActSend() : FieldsSend(HeroActSendVo().layout()) {}

}  // namespace game
