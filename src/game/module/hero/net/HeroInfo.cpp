#include "game/module/hero/net/HeroInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

HeroInfoSendVo::HeroInfoSendVo() : ActionSendVo(Protocol::HERO_INFO) {}

HeroInfoReceiveVo::HeroInfoReceiveVo() : ReceiveVo(Protocol::HERO_INFO) {}

HeroInfoReceive::HeroInfoReceive() = default;

}  // namespace game
