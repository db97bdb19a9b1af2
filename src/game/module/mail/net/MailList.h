#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5126 (`MAIL_LIST`); its body's own fields come with its feature.
class MailListSendVo : public ActionSendVo {
public:
    MailListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using MailListSend = FieldsSendOf<MailListSendVo>;

// Reply reader of 5126 (`MAIL_LIST`): the action and result header, checked; the
// body is read by its feature.
class MailListReceive : public HeaderReceive {
public:
    MailListReceive();
};

}  // namespace game
