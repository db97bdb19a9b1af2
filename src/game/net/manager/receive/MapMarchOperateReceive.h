#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5207 (`MAP_MARCH_OPERATE`): the action and result header, checked; the
// body is read by its feature.
class MapMarchOperateReceive : public HeaderReceive {
public:
    MapMarchOperateReceive();
};

}  // namespace game
