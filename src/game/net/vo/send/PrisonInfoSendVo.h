#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5120 (`PRISON_INFO`); its body's own fields come with its feature.
class PrisonInfoSendVo : public ActionSendVo {
public:
    PrisonInfoSendVo();
};

}  // namespace game
