#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5081 (`CITY_BUILD_INFO`); its body's own fields come with its feature.
class CityBuildInfoSendVo : public ActionSendVo {
public:
    CityBuildInfoSendVo();
};

}  // namespace game
