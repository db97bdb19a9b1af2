#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5010 (`NEW_PLAYER_CARD`): the fields of `NewPlayerCardSendVo`, on the game connection.
class NewPlayerCardSend : public FieldsSend {
public:
    NewPlayerCardSend();
};

}  // namespace game
