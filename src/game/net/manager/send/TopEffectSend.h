#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5233 (`TOP_EFFECT`): the fields of `TopEffectSendVo`, on the game connection.
class TopEffectSend : public FieldsSend {
public:
    TopEffectSend();
};

}  // namespace game
