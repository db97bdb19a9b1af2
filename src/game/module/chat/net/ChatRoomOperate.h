#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5133 (`CHAT_ROOM_OPERAT`); its body's own fields come with its feature.
class ChatRoomOperateSendVo : public ActionSendVo {
public:
    ChatRoomOperateSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ChatRoomOperateSend = FieldsSendOf<ChatRoomOperateSendVo>;

// Reply reader of 5133 (`CHAT_ROOM_OPERAT`): the action and result header, checked; the
// body is read by its feature.
class ChatRoomOperateReceive : public HeaderReceive {
public:
    ChatRoomOperateReceive();
};

}  // namespace game
