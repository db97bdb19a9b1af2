#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5127 (`MAIL_ACTION`); its body's own fields come with its feature.
class MailActionSendVo : public ActionSendVo {
public:
    MailActionSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using MailActionSend = FieldsSendOf<MailActionSendVo>;

// Reply reader of 5127 (`MAIL_ACTION`): the action and result header, checked; the
// body is read by its feature.
class MailActionReceive : public HeaderReceive {
public:
    MailActionReceive();
};

}  // namespace game
