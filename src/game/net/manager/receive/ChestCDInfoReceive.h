#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5135 (`CD_CHEST`): the action and result header, checked; the
// body is read by its feature.
class ChestCDInfoReceive : public HeaderReceive {
public:
    ChestCDInfoReceive();
};

}  // namespace game
