#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5204 (`MAP_RESOURCE_DATA`): the action and result header, checked; the
// body is read by its feature.
class MapResourceDataReceive : public HeaderReceive {
public:
    MapResourceDataReceive();
};

}  // namespace game
