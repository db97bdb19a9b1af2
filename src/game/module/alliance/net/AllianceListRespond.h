#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5108 (`ALLIANCE_LIST_RESPOND`): the action and result header, checked; the
// body is read by its feature.
class AllianceListRespondReceive : public HeaderReceive {
public:
    AllianceListRespondReceive();
};

}  // namespace game
