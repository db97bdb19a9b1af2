#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5134 (`CHAT_FRIEND`); its body's own fields come with its feature.
class ChatFriendSendVo : public ActionSendVo {
public:
    ChatFriendSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ChatFriendSend = FieldsSendOf<ChatFriendSendVo>;

// Reply reader of 5134 (`CHAT_FRIEND`): the action and result header, checked; the
// body is read by its feature.
class ChatFriendReceive : public HeaderReceive {
public:
    ChatFriendReceive();
};

}  // namespace game
