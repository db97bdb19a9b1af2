#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5119 (`FREE_GOLD`): the fields of `FreeGoldSendVo`, on the game connection.
class FreeGoldSend : public FieldsSend {
public:
    FreeGoldSend();
};

}  // namespace game
