#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5214 (`WAR_MASS`); its body's own fields come with its feature.
class WarMassSendVo : public ActionSendVo {
public:
    WarMassSendVo();
};

}  // namespace game
