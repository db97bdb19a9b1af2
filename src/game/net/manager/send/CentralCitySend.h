#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5098 (`CentralCityChangeName`): the fields of `CentralCitySendVo`, on the game
// connection.
class CentralCitySend : public FieldsSend {
public:
    CentralCitySend();
};

}  // namespace game
