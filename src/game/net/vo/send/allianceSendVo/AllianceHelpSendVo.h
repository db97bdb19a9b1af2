#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5102 (`ALLIANCE_HELP`); its body's own fields come with its feature.
class AllianceHelpSendVo : public ActionSendVo {
public:
    AllianceHelpSendVo();
};

}  // namespace game
