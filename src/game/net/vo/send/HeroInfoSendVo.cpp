/*
 * Ties this request to HERO_INFO, an id separate from HERO_ACT_INFO.
 */
#include "game/net/vo/send/HeroInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

HeroInfoSendVo::HeroInfoSendVo() : ActionSendVo(Protocol::HERO_INFO) {}

}  // namespace game
