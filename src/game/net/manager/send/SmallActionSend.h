#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5008 (`SMALL_ACTION`): u16 action, u16 result, u32
// parameter count and the parameters, on the game connection.
class SmallActionSend : public FieldsSend {
public:
    SmallActionSend();
};

}  // namespace game
