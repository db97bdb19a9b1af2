#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5094 (`TECH_OPERATE`); its body's own fields come with its feature.
class TechOperateSendVo : public ActionSendVo {
public:
    TechOperateSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TechOperateSend = FieldsSendOf<TechOperateSendVo>;

// Reply reader of 5094 (`TECH_OPERATE`): the action and result header, checked; the
// body is read by its feature.
class TechOperateReceive : public HeaderReceive {
public:
    TechOperateReceive();
};

}  // namespace game
