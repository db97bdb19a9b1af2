#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5107 (`ALLIANCE_LIST`); its body's own fields come with its feature.
class AllianceListSendVo : public ActionSendVo {
public:
    AllianceListSendVo();
};

}  // namespace game
