#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

#include <cstdint>

namespace game {

// Request record of 5032 (`EQUIP_INFO`): an equipment action; the pieces it
// is about come with the forge.
class EquipSendVo : public ActionSendVo {
public:
    EquipSendVo();

    uint32_t nUserID = 0;
    uint32_t nItemType = 0;
    uint32_t nParam = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5032: u16 action, u16 0, three u32, u16 end flag 0, u16
// count of pieces 0; 20 bytes.
using EquipInfoSend = FieldsSendOf<EquipSendVo>;

// Reply reader of 5032 (`EQUIP_INFO`): the action and result header, checked; the
// body is read by its feature.
class EquipInfoReceive : public HeaderReceive {
public:
    EquipInfoReceive();
};

}  // namespace game
