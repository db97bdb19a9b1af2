#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5085 (`ALLIANCE_SEARCH_INFO`); its body's own fields come with its feature.
class AllianceSearchSendVo : public ActionSendVo {
public:
    AllianceSearchSendVo();
};

}  // namespace game
