#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5028 (`LIVENESS`): the fields of `LivenessSendVo`, on the game connection.
class LivenessSend : public FieldsSend {
public:
    LivenessSend();
};

}  // namespace game
