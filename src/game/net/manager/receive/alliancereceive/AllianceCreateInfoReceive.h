#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5100 (`ALLIANCE_CREATE`): the action and result header, checked; the
// body is read by its feature.
class AllianceCreateInfoReceive : public HeaderReceive {
public:
    AllianceCreateInfoReceive();
};

}  // namespace game
