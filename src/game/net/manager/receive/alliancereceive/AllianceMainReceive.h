#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5109 (`ALLIANCE_MAIN`): the action and result header, checked; the
// body is read by its feature.
class AllianceMainReceive : public HeaderReceive {
public:
    AllianceMainReceive();
};

}  // namespace game
