/*
 * Ties this request to the CHAT_ROOM_LIST id; ActionSendVo supplies the body.
 */
#include "game/net/vo/send/chat/ChatRoomListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatRoomListSendVo::ChatRoomListSendVo() : ActionSendVo(Protocol::CHAT_ROOM_LIST) {}

}  // namespace game
