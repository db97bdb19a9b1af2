/*
 * Gives the base writer the layout of a temporary ChatSendVo.
 */
#include "game/net/manager/send/chat/ChatSend.h"

#include "game/net/vo/send/chat/ChatSendVo.h"

namespace game {

ChatSend::ChatSend() : FieldsSend(ChatSendVo().layout()) {}

}  // namespace game
