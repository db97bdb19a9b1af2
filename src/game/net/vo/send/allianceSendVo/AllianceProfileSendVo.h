#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5113 (`ALLIANCE_PROFILE`); its body's own fields come with its feature.
class AllianceProfileSendVo : public ActionSendVo {
public:
    AllianceProfileSendVo();
};

}  // namespace game
