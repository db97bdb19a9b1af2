#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5125 (`GAME_TIPS`): the fields of `GameTipsSendVo`, on the game connection.
class GameTipsSend : public FieldsSend {
public:
    GameTipsSend();
};

}  // namespace game
