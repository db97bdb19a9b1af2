/*
 * Builds a chat request by giving its base class CHAT.
 */
#include "game/net/vo/send/chat/ChatSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatSendVo::ChatSendVo() : ActionSendVo(Protocol::CHAT) {}

}  // namespace game
