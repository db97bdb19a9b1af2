#include "game/module/chat/net/ChatRoomOperate.h"

#include "game/net/core/Protocol.h"

namespace game {

ChatRoomOperateSendVo::ChatRoomOperateSendVo() : ActionSendVo(Protocol::CHAT_ROOM_OPERAT) {}

ChatRoomOperateReceive::ChatRoomOperateReceive() = default;

}  // namespace game
