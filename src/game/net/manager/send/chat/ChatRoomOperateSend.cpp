/*
 * Gives the base writer the layout of a temporary, default-built ChatRoomOperateSendVo.
 */
#include "game/net/manager/send/chat/ChatRoomOperateSend.h"

#include "game/net/vo/send/chat/ChatRoomOperateSendVo.h"

namespace game {

ChatRoomOperateSend::ChatRoomOperateSend() : FieldsSend(ChatRoomOperateSendVo().layout()) {}

}  // namespace game
