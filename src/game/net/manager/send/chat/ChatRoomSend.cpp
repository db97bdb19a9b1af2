/*
 * Gives the base writer the layout of a temporary ChatRoomSendVo.
 */
#include "game/net/manager/send/chat/ChatRoomSend.h"

#include "game/net/vo/send/chat/ChatRoomSendVo.h"

namespace game {

ChatRoomSend::ChatRoomSend() : FieldsSend(ChatRoomSendVo().layout()) {}

}  // namespace game
