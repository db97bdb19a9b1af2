#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5032 (`EQUIP_INFO`): the action and result header, checked; the
// body is read by its feature.
class EquipInfoReceive : public HeaderReceive {
public:
    EquipInfoReceive();
};

}  // namespace game
