#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5117 (`PAY_DIRECT`); its body's own fields come with its feature.
class PayDirectSendVo : public ActionSendVo {
public:
    PayDirectSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using PayDirectSend = FieldsSendOf<PayDirectSendVo>;

// Reply reader of 5117 (`PAY_DIRECT`): the action and result header, checked; the
// body is read by its feature.
class PayDirectReceive : public HeaderReceive {
public:
    PayDirectReceive();
};

}  // namespace game
