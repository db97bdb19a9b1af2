/*
 * Ties this request to the CHAT_FRIEND id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/chat/ChatFriendSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatFriendSendVo::ChatFriendSendVo() : ActionSendVo(Protocol::CHAT_FRIEND) {}

}  // namespace game
