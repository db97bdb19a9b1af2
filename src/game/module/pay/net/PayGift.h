#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5118 (`PAY_GIFT`); its body's own fields come with its feature.
class PayGiftSendVo : public ActionSendVo {
public:
    PayGiftSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using PayGiftSend = FieldsSendOf<PayGiftSendVo>;

// Reply reader of 5118 (`PAY_GIFT`): the action and result header, checked; the
// body is read by its feature.
class PayGiftReceive : public HeaderReceive {
public:
    PayGiftReceive();
};

}  // namespace game
