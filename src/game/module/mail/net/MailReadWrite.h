#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5128 (`MAIL_RW`); its body's own fields come with its feature.
class MailReadWriteSendVo : public ActionSendVo {
public:
    MailReadWriteSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using MailReadWriteSend = FieldsSendOf<MailReadWriteSendVo>;

// Reply reader of 5128 (`MAIL_RW`): the action and result header, checked; the
// body is read by its feature.
class MailReadWriteReceive : public HeaderReceive {
public:
    MailReadWriteReceive();
};

}  // namespace game
