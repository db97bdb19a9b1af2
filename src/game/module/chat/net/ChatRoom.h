#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5131 (`CHAT_ROOM`); its body's own fields come with its feature.
class ChatRoomSendVo : public ActionSendVo {
public:
    ChatRoomSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ChatRoomSend = FieldsSendOf<ChatRoomSendVo>;

// Reply reader of 5131 (`CHAT_ROOM`): the action and result header, checked; the
// body is read by its feature.
class ChatRoomReceive : public HeaderReceive {
public:
    ChatRoomReceive();
};

}  // namespace game
