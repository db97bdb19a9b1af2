#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5209 (`MAP_MARCH_DISAPPARE`): the action and result header, checked; the
// body is read by its feature.
class MapMarchDisappareReceive : public HeaderReceive {
public:
    MapMarchDisappareReceive();
};

}  // namespace game
