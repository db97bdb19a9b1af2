#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5122 (`HERO_ACT_INFO`); its body's own fields come with its feature.
class HeroActSendVo : public ActionSendVo {
public:
    HeroActSendVo();
};

}  // namespace game
