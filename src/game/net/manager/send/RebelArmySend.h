#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5240 (`REBEL_ARMY`): the fields of `RebelArmySendVo`, on the game connection.
class RebelArmySend : public FieldsSend {
public:
    RebelArmySend();
};

}  // namespace game
