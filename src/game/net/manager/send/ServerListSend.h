#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5230 (`MUT_SERVER_LIST`): the fields of `ServerListSendVo`, on the game connection.
class ServerListSend : public FieldsSend {
public:
    ServerListSend();
};

}  // namespace game
