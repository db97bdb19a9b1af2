#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5130 (`CHAT`); its body's own fields come with its feature.
class ChatSendVo : public ActionSendVo {
public:
    ChatSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ChatSend = FieldsSendOf<ChatSendVo>;

// Reply reader of 5130 (`CHAT`): the action and result header, checked; the
// body is read by its feature.
class ChatReceive : public HeaderReceive {
public:
    ChatReceive();
};

}  // namespace game
