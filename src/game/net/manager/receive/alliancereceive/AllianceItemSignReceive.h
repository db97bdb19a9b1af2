#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5112 (`ALLIANCE_ITEM_SIGN`): the action and result header, checked; the
// body is read by its feature.
class AllianceItemSignReceive : public HeaderReceive {
public:
    AllianceItemSignReceive();
};

}  // namespace game
