#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5031 (`ITEM_INFO`): the action and result header, checked; the
// body is read by its feature.
class ItemInfoReceive : public HeaderReceive {
public:
    ItemInfoReceive();
};

}  // namespace game
