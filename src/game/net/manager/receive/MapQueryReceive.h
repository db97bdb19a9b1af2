#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5205 (`MAP_QUERY`): the action and result header, checked; the
// body is read by its feature.
class MapQueryReceive : public HeaderReceive {
public:
    MapQueryReceive();
};

}  // namespace game
