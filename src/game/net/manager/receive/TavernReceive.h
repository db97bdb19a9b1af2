#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5137 (`TAVERN`): the action and result header, checked; the
// body is read by its feature.
class TavernReceive : public HeaderReceive {
public:
    TavernReceive();
};

}  // namespace game
