#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5135 (`CD_CHEST`); its body's own fields come with its feature.
class ChestCDInfoSendVo : public ActionSendVo {
public:
    ChestCDInfoSendVo();
};

}  // namespace game
