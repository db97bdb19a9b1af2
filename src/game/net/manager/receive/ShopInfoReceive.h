#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5029 (`SHOP_INFO`): the action and result header, checked; the
// body is read by its feature.
class ShopInfoReceive : public HeaderReceive {
public:
    ShopInfoReceive();
};

}  // namespace game
