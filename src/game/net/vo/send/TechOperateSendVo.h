#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5094 (`TECH_OPERATE`); its body's own fields come with its feature.
class TechOperateSendVo : public ActionSendVo {
public:
    TechOperateSendVo();
};

}  // namespace game
