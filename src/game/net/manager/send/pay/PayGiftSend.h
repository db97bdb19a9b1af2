#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5118 (`PAY_GIFT`): the fields of `PayGiftSendVo`, on the game connection.
class PayGiftSend : public FieldsSend {
public:
    PayGiftSend();
};

}  // namespace game
