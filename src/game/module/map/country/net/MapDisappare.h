#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5201 (`MAP_DISAPPARE`): the action and result header, checked; the
// body is read by its feature.
class MapDisappareReceive : public HeaderReceive {
public:
    MapDisappareReceive();
};

}  // namespace game
