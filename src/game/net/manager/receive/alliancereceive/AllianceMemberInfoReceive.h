#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5101 (`ALLIANCE_MEMBER_INFO`): the action and result header, checked; the
// body is read by its feature.
class AllianceMemberInfoReceive : public HeaderReceive {
public:
    AllianceMemberInfoReceive();
};

}  // namespace game
