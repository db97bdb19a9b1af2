#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5114 (`USER_PROFILE`); its body's own fields come with its feature.
class UserProfileSendVo : public ActionSendVo {
public:
    UserProfileSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using UserProfileSend = FieldsSendOf<UserProfileSendVo>;

// Reply reader of 5114 (`USER_PROFILE`): the action and result header, checked; the
// body is read by its feature.
class UserProfileReceive : public HeaderReceive {
public:
    UserProfileReceive();
};

}  // namespace game
