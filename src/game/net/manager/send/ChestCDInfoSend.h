#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5135 (`CD_CHEST`): the fields of `ChestCDInfoSendVo`, on the game connection.
class ChestCDInfoSend : public FieldsSend {
public:
    ChestCDInfoSend();
};

}  // namespace game
