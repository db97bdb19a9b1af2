#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5130 (`CHAT`); its body's own fields come with its feature.
class ChatSendVo : public ActionSendVo {
public:
    ChatSendVo();
};

}  // namespace game
