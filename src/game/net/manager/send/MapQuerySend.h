#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5205 (`MAP_QUERY`): the fields of `MapQuerySendVo`, on the game connection.
class MapQuerySend : public FieldsSend {
public:
    MapQuerySend();
};

}  // namespace game
