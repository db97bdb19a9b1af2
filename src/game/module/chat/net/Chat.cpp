#include "game/module/chat/net/Chat.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatSendVo::ChatSendVo() : ActionSendVo(Protocol::CHAT) {}

ChatReceive::ChatReceive() = default;

}  // namespace game
