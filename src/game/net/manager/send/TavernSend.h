#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5137 (`TAVERN`): the fields of `TavernSendVo`, on the game connection.
class TavernSend : public FieldsSend {
public:
    TavernSend();
};

}  // namespace game
