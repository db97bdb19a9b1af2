#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5021 (`VIP_INFO`); its body's own fields come with its feature.
class VIPSendVo : public ActionSendVo {
public:
    VIPSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using VipInfoSend = FieldsSendOf<VIPSendVo>;

// Reply reader of 5021 (`VIP_INFO`): the action and result header, checked; the
// body is read by its feature.
class VipInfoReceive : public HeaderReceive {
public:
    VipInfoReceive();
};

}  // namespace game
