#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5009 (`MINI_ITEMS`): the fields of `MiniItemsSendVo`, on the game connection.
class MiniItemsSend : public FieldsSend {
public:
    MiniItemsSend();
};

}  // namespace game
