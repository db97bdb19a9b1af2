#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5212 (`MAP_HOLY_DATA`): the action and result header, checked; the
// body is read by its feature.
class MapHolyDataReceive : public HeaderReceive {
public:
    MapHolyDataReceive();
};

}  // namespace game
