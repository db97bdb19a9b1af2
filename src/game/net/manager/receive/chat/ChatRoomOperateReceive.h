#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5133 (`CHAT_ROOM_OPERAT`): the action and result header, checked; the
// body is read by its feature.
class ChatRoomOperateReceive : public HeaderReceive {
public:
    ChatRoomOperateReceive();
};

}  // namespace game
