#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5120 (`PRISON_INFO`): the fields of `PrisonInfoSendVo`, on the game connection.
class PrisonInfoSend : public FieldsSend {
public:
    PrisonInfoSend();
};

}  // namespace game
