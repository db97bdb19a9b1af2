#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5086 (`ARMY_INFO`): the action and result header, checked; the
// body is read by its feature.
class ArmyInfoReceive : public HeaderReceive {
public:
    ArmyInfoReceive();
};

}  // namespace game
