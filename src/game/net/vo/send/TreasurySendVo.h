#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5123 (`BANK_INFO`); its body's own fields come with its feature.
class TreasurySendVo : public ActionSendVo {
public:
    TreasurySendVo();
};

}  // namespace game
