#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5014 (`DAY_LOGIN`); its body's own fields come with its feature.
class DayLoginSendVo : public ActionSendVo {
public:
    DayLoginSendVo();
};

}  // namespace game
