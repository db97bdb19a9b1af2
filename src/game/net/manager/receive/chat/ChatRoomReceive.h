#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5131 (`CHAT_ROOM`): the action and result header, checked; the
// body is read by its feature.
class ChatRoomReceive : public HeaderReceive {
public:
    ChatRoomReceive();
};

}  // namespace game
