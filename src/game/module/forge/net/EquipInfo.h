#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5032 (`EQUIP_INFO`); its body's own fields come with its feature.
class EquipSendVo : public ActionSendVo {
public:
    EquipSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using EquipInfoSend = FieldsSendOf<EquipSendVo>;

// Reply reader of 5032 (`EQUIP_INFO`): the action and result header, checked; the
// body is read by its feature.
class EquipInfoReceive : public HeaderReceive {
public:
    EquipInfoReceive();
};

}  // namespace game
