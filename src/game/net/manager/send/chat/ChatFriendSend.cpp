/*
 * Gives the base writer the layout of a temporary ChatFriendSendVo.
 */
#include "game/net/manager/send/chat/ChatFriendSend.h"

#include "game/net/vo/send/chat/ChatFriendSendVo.h"

namespace game {

ChatFriendSend::ChatFriendSend() : FieldsSend(ChatFriendSendVo().layout()) {}

}  // namespace game
