#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5100 (`ALLIANCE_CREATE`); its body's own fields come with its feature.
class AllianceCreateSendVo : public ActionSendVo {
public:
    AllianceCreateSendVo();
};

}  // namespace game
