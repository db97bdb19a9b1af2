#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5203 (`MAP_BUILD`): the action and result header, checked; the
// body is read by its feature.
class MapBuildReceive : public HeaderReceive {
public:
    MapBuildReceive();
};

}  // namespace game
