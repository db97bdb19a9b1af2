#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5095 (`HERO_INFO`); its body's own fields come with its feature.
class HeroInfoSendVo : public ActionSendVo {
public:
    HeroInfoSendVo();
};

}  // namespace game
