#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5233 (`TOP_EFFECT`); its body's own fields come with its feature.
class TopEffectSendVo : public ActionSendVo {
public:
    TopEffectSendVo();
};

}  // namespace game
