#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5083 (`STATISTICS_DATA`): the action and result header, checked; the
// body is read by its feature.
class StatisticsInfoReceive : public HeaderReceive {
public:
    StatisticsInfoReceive();
};

}  // namespace game
