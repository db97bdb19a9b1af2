#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5240 (`REBEL_ARMY`); its body's own fields come with its feature.
class RebelArmySendVo : public ActionSendVo {
public:
    RebelArmySendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using RebelArmySend = FieldsSendOf<RebelArmySendVo>;

// Reply reader of 5240 (`REBEL_ARMY`): the action and result header, checked; the
// body is read by its feature.
class RebelArmyReceive : public HeaderReceive {
public:
    RebelArmyReceive();
};

}  // namespace game
