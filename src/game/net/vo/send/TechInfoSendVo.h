#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5093 (`TECH_INFO`); its body's own fields come with its feature.
class TechInfoSendVo : public ActionSendVo {
public:
    TechInfoSendVo();
};

}  // namespace game
