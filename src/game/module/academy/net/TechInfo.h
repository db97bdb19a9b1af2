#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5093 (`TECH_INFO`); its body's own fields come with its feature.
class TechInfoSendVo : public ActionSendVo {
public:
    TechInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TechInfoSend = FieldsSendOf<TechInfoSendVo>;

// Reply reader of 5093 (`TECH_INFO`): the action and result header, checked; the
// body is read by its feature.
class TechInfoReceive : public HeaderReceive {
public:
    TechInfoReceive();
};

}  // namespace game
