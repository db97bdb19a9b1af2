#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5132 (`CHAT_ROOM_LIST`): the action and result header, checked; the
// body is read by its feature.
class ChatRoomListReceive : public HeaderReceive {
public:
    ChatRoomListReceive();
};

}  // namespace game
