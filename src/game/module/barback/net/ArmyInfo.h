#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5086 (`ARMY_INFO`); its body's own fields come with its feature.
class ArmyInfoSendVo : public ActionSendVo {
public:
    ArmyInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ArmyInfoSend = FieldsSendOf<ArmyInfoSendVo>;

// Reply reader of 5086 (`ARMY_INFO`): the action and result header, checked; the
// body is read by its feature.
class ArmyInfoReceive : public HeaderReceive {
public:
    ArmyInfoReceive();
};

}  // namespace game
