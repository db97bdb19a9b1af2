#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5121 (`GRAVEYARD_INFO`); its body's own fields come with its feature.
class GraveyardSendVo : public ActionSendVo {
public:
    GraveyardSendVo();
};

}  // namespace game
