#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5117 (`PAY_DIRECT`): the fields of `PayDirectSendVo`, on the game connection.
class PayDirectSend : public FieldsSend {
public:
    PayDirectSend();
};

}  // namespace game
