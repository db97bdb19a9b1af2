#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5136 (`USER_COMMENT`); its body's own fields come with its feature.
class UserCommentReadSendVo : public ActionSendVo {
public:
    UserCommentReadSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using UserCommentReadSend = FieldsSendOf<UserCommentReadSendVo>;

// Reply reader of 5136 (`USER_COMMENT`): the action and result header, checked; the
// body is read by its feature.
class UserCommentReadReceive : public HeaderReceive {
public:
    UserCommentReadReceive();
};

}  // namespace game
