#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5106 (`ALLIANCE_MARKETPLACE`): the action and result header, checked; the
// body is read by its feature.
class MarketPlaceReceive : public HeaderReceive {
public:
    MarketPlaceReceive();
};

}  // namespace game
