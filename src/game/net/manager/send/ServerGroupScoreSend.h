#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5239 (`SERVER_GROUP_SCORE`): the fields of `ServerGroupScoreSendVo`, on the game
// connection.
class ServerGroupScoreSend : public FieldsSend {
public:
    ServerGroupScoreSend();
};

}  // namespace game
