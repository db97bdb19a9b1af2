#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5240 (`REBEL_ARMY`): the action and result header, checked; the
// body is read by its feature.
class RebelArmyReceive : public HeaderReceive {
public:
    RebelArmyReceive();
};

}  // namespace game
