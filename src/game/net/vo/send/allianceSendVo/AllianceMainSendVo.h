#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5109 (`ALLIANCE_MAIN`); its body's own fields come with its feature.
class AllianceMainSendVo : public ActionSendVo {
public:
    AllianceMainSendVo();
};

}  // namespace game
