#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5202 (`MAP_BUILD_DATA`): the action and result header, checked; the
// body is read by its feature.
class MapBuildDataReceive : public HeaderReceive {
public:
    MapBuildDataReceive();
};

}  // namespace game
