#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5131 (`CHAT_ROOM`): the fields of `ChatRoomSendVo`, on the game connection.
class ChatRoomSend : public FieldsSend {
public:
    ChatRoomSend();
};

}  // namespace game
