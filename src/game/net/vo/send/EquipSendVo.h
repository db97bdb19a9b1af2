#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5032 (`EQUIP_INFO`); its body's own fields come with its feature.
class EquipSendVo : public ActionSendVo {
public:
    EquipSendVo();
};

}  // namespace game
