#include "game/module/chat/net/ChatRoomList.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatRoomListSendVo::ChatRoomListSendVo() : ActionSendVo(Protocol::CHAT_ROOM_LIST) {}

ChatRoomListReceive::ChatRoomListReceive() = default;

}  // namespace game
