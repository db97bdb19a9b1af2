#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5014 (`DAY_LOGIN`): the fields of `DayLoginSendVo`, on the game connection.
class DayLoginSend : public FieldsSend {
public:
    DayLoginSend();
};

}  // namespace game
