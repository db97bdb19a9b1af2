#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5102 (`ALLIANCE_HELP`): the action and result header, checked; the
// body is read by its feature.
class AllianceHelpReceive : public HeaderReceive {
public:
    AllianceHelpReceive();
};

}  // namespace game
