#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5119 (`FREE_GOLD`): the action and result header, checked; the
// body is read by its feature.
class FreeGoldReceive : public HeaderReceive {
public:
    FreeGoldReceive();
};

}  // namespace game
