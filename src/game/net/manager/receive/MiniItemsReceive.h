#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5009 (`MINI_ITEMS`): the action and result header, checked; the
// body is read by its feature.
class MiniItemsReceive : public HeaderReceive {
public:
    MiniItemsReceive();
};

}  // namespace game
