/*
 * Builds a chat-room operation request by giving its base class CHAT_ROOM_OPERAT.
 */
#include "game/net/vo/send/chat/ChatRoomOperateSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatRoomOperateSendVo::ChatRoomOperateSendVo() : ActionSendVo(Protocol::CHAT_ROOM_OPERAT) {}

}  // namespace game
