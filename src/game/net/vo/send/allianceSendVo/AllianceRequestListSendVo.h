#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5111 (`ALLIANCE_REQUEST_LIST`); its body's own fields come with its feature.
class AllianceRequestListSendVo : public ActionSendVo {
public:
    AllianceRequestListSendVo();
};

}  // namespace game
