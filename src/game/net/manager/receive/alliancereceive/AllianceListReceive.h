#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5107 (`ALLIANCE_LIST`): the action and result header, checked; the
// body is read by its feature.
class AllianceListReceive : public HeaderReceive {
public:
    AllianceListReceive();
};

}  // namespace game
