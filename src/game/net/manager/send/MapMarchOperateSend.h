#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5207 (`MAP_MARCH_OPERATE`): the fields of `MapMarchOperateSendVo`, on the game
// connection.
class MapMarchOperateSend : public FieldsSend {
public:
    MapMarchOperateSend();
};

}  // namespace game
