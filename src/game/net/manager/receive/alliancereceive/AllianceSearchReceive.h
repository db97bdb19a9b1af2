#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5085 (`ALLIANCE_SEARCH_INFO`): the action and result header, checked; the
// body is read by its feature.
class AllianceSearchReceive : public HeaderReceive {
public:
    AllianceSearchReceive();
};

}  // namespace game
