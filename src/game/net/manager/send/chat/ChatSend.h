#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5130 (`CHAT`): the fields of `ChatSendVo`, on the game connection.
class ChatSend : public FieldsSend {
public:
    ChatSend();
};

}  // namespace game
