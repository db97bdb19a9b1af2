#include "game/module/chat/net/ChatFriend.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatFriendSendVo::ChatFriendSendVo() : ActionSendVo(Protocol::CHAT_FRIEND) {}

ChatFriendReceive::ChatFriendReceive() = default;

}  // namespace game
