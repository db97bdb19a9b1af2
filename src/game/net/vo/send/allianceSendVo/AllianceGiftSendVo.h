#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5103 (`ALLIANCE_GIFT`); its body's own fields come with its feature.
class AllianceGiftSendVo : public ActionSendVo {
public:
    AllianceGiftSendVo();
};

}  // namespace game
