#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5091 (`CURE_REPAIR_INFO`); its body's own fields come with its feature.
class CureRepairInfoSendVo : public ActionSendVo {
public:
    CureRepairInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using CureRepairInfoSend = FieldsSendOf<CureRepairInfoSendVo>;

// Reply reader of 5091 (`CURE_REPAIR_INFO`): the action and result header, checked; the
// body is read by its feature.
class CureRepairInfoReceive : public HeaderReceive {
public:
    CureRepairInfoReceive();
};

}  // namespace game
