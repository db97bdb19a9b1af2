#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5133 (`CHAT_ROOM_OPERAT`): the fields of `ChatRoomOperateSendVo`, on the game connection.
class ChatRoomOperateSend : public FieldsSend {
public:
    ChatRoomOperateSend();
};

}  // namespace game
