#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5013 (`ACTIVITY_TIME`); its body's own fields come with its feature.
class ActivityTimeSendVo : public ActionSendVo {
public:
    ActivityTimeSendVo();
};

}  // namespace game
