#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5124 (`RANK_TOPLIST_INFO`): the action and result header, checked; the
// body is read by its feature.
class RankTopListReceive : public HeaderReceive {
public:
    RankTopListReceive();
};

}  // namespace game
