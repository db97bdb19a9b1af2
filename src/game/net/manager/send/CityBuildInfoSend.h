#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5081 (`CITY_BUILD_INFO`): the fields of `CityBuildInfoSendVo`, on the game connection.
class CityBuildInfoSend : public FieldsSend {
public:
    CityBuildInfoSend();
};

}  // namespace game
