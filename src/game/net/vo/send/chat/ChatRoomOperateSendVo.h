#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5133 (`CHAT_ROOM_OPERAT`); its body's own fields come with its feature.
class ChatRoomOperateSendVo : public ActionSendVo {
public:
    ChatRoomOperateSendVo();
};

}  // namespace game
