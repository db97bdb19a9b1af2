#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5132 (`CHAT_ROOM_LIST`): the fields of `ChatRoomListSendVo`, on the game connection.
class ChatRoomListSend : public FieldsSend {
public:
    ChatRoomListSend();
};

}  // namespace game
