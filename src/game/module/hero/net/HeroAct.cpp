#include "game/module/hero/net/HeroAct.h"

#include "game/net/core/Protocol.h"

namespace game {

HeroActSendVo::HeroActSendVo() : ActionSendVo(Protocol::HERO_ACT_INFO) {}

HeroActReceive::HeroActReceive() = default;

}  // namespace game
