#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5134 (`CHAT_FRIEND`): the fields of `ChatFriendSendVo`, on the game connection.
class ChatFriendSend : public FieldsSend {
public:
    ChatFriendSend();
};

}  // namespace game
