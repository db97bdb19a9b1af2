#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5211 (`MAP_MONSTER_DATA`): the action and result header, checked; the
// body is read by its feature.
class MapMonsterDataReceive : public HeaderReceive {
public:
    MapMonsterDataReceive();
};

}  // namespace game
