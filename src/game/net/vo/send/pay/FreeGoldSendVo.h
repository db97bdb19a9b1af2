#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5119 (`FREE_GOLD`); its body's own fields come with its feature.
class FreeGoldSendVo : public ActionSendVo {
public:
    FreeGoldSendVo();
};

}  // namespace game
