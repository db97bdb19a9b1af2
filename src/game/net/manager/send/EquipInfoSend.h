#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5032 (`EQUIP_INFO`): the fields of `EquipSendVo`, on the game connection.
class EquipInfoSend : public FieldsSend {
public:
    EquipInfoSend();
};

}  // namespace game
