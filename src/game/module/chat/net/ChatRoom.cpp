#include "game/module/chat/net/ChatRoom.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatRoomSendVo::ChatRoomSendVo() : ActionSendVo(Protocol::CHAT_ROOM) {}

ChatRoomReceive::ChatRoomReceive() = default;

}  // namespace game
