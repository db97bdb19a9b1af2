#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5123 (`BANK_INFO`): the fields of `TreasurySendVo`, on the game connection.
class TreasurySend : public FieldsSend {
public:
    TreasurySend();
};

}  // namespace game
