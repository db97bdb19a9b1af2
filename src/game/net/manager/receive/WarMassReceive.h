#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5214 (`WAR_MASS`): the action and result header, checked; the
// body is read by its feature.
class WarMassReceive : public HeaderReceive {
public:
    WarMassReceive();
};

}  // namespace game
