#pragma once

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5208 (`MAP_MARCH_DATA`): the action and result header, checked; the
// body is read by its feature.
class MapMarchDataReceive : public HeaderReceive {
public:
    MapMarchDataReceive();
};

}  // namespace game
