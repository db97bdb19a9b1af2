#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5131 (`CHAT_ROOM`); its body's own fields come with its feature.
class ChatRoomSendVo : public ActionSendVo {
public:
    ChatRoomSendVo();
};

}  // namespace game
