#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5123 (`BANK_INFO`); its body's own fields come with its feature.
class TreasurySendVo : public ActionSendVo {
public:
    TreasurySendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TreasurySend = FieldsSendOf<TreasurySendVo>;

// Reply reader of 5123 (`BANK_INFO`): the action and result header, checked; the
// body is read by its feature.
class TreasuryReceive : public HeaderReceive {
public:
    TreasuryReceive();
};

}  // namespace game
