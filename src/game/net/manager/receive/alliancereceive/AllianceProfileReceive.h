#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5113 (`ALLIANCE_PROFILE`): the action and result header, checked; the
// body is read by its feature.
class AllianceProfileReceive : public HeaderReceive {
public:
    AllianceProfileReceive();
};

}  // namespace game
