#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5134 (`CHAT_FRIEND`); its body's own fields come with its feature.
class ChatFriendSendVo : public ActionSendVo {
public:
    ChatFriendSendVo();
};

}  // namespace game
