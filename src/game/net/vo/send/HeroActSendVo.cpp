/*
 * Ties this request to HERO_ACT_INFO, an id separate from HERO_INFO.
 */
#include "game/net/vo/send/HeroActSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

HeroActSendVo::HeroActSendVo() : ActionSendVo(Protocol::HERO_ACT_INFO) {}

}  // namespace game
