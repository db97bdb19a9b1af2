#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5098 (`CentralCityChangeName`): the action and result header, checked; the
// body is read by its feature.
class CentralCityReceice : public HeaderReceive {
public:
    CentralCityReceice();
};

}  // namespace game
