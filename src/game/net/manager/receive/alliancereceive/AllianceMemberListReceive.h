#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5110 (`ALLIANCE_MEMBER_LIST`): the action and result header, checked; the
// body is read by its feature.
class AllianceMemberListReceive : public HeaderReceive {
public:
    AllianceMemberListReceive();
};

}  // namespace game
