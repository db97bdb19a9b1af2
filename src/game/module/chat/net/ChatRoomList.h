#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5132 (`CHAT_ROOM_LIST`); its body's own fields come with its feature.
class ChatRoomListSendVo : public ActionSendVo {
public:
    ChatRoomListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ChatRoomListSend = FieldsSendOf<ChatRoomListSendVo>;

// Reply reader of 5132 (`CHAT_ROOM_LIST`): the action and result header, checked; the
// body is read by its feature.
class ChatRoomListReceive : public HeaderReceive {
public:
    ChatRoomListReceive();
};

}  // namespace game
