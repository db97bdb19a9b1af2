#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5134 (`CHAT_FRIEND`): the action and result header, checked; the
// body is read by its feature.
class ChatFriendReceive : public HeaderReceive {
public:
    ChatFriendReceive();
};

}  // namespace game
