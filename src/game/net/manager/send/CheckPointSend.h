#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5231 (`CHECKPOINT_INFO`): the fields of `CheckPointSendVo`, on the game connection.
class CheckPointSend : public FieldsSend {
public:
    CheckPointSend();
};

}  // namespace game
