/*
 * Gives the base writer the layout of a temporary, default-built ChatRoomListSendVo.
 */
#include "game/net/manager/send/chat/ChatRoomListSend.h"

#include "game/net/vo/send/chat/ChatRoomListSendVo.h"

namespace game {

ChatRoomListSend::ChatRoomListSend() : FieldsSend(ChatRoomListSendVo().layout()) {}

}  // namespace game
