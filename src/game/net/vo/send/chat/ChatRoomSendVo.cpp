/*
 * Builds a chat-room request by giving its base class CHAT_ROOM.
 */
#include "game/net/vo/send/chat/ChatRoomSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatRoomSendVo::ChatRoomSendVo() : ActionSendVo(Protocol::CHAT_ROOM) {}

}  // namespace game
