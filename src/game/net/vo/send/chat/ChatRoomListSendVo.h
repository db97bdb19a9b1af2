#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5132 (`CHAT_ROOM_LIST`); its body's own fields come with its feature.
class ChatRoomListSendVo : public ActionSendVo {
public:
    ChatRoomListSendVo();
};

}  // namespace game
