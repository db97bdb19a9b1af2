#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5111 (`ALLIANCE_REQUEST_LIST`): the action and result header, checked; the
// body is read by its feature.
class AllianceRequestListReceive : public HeaderReceive {
public:
    AllianceRequestListReceive();
};

}  // namespace game
