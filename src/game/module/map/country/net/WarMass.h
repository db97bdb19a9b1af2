#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5214 (`WAR_MASS`); its body's own fields come with its feature.
class WarMassSendVo : public ActionSendVo {
public:
    WarMassSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using WarMassSend = FieldsSendOf<WarMassSendVo>;

// Reply reader of 5214 (`WAR_MASS`): the action and result header, checked; the
// body is read by its feature.
class WarMassReceive : public HeaderReceive {
public:
    WarMassReceive();
};

}  // namespace game
