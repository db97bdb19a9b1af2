#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5218 (`ACTIVITY_RANK`); its body's own fields come with its feature.
class ActivityRankSendVo : public ActionSendVo {
public:
    ActivityRankSendVo();
};

}  // namespace game
