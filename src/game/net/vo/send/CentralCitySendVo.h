#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5098 (`CentralCityChangeName`); its body's own fields come with its feature.
class CentralCitySendVo : public ActionSendVo {
public:
    CentralCitySendVo();
};

}  // namespace game
