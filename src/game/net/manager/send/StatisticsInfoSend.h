#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5083 (`STATISTICS_DATA`): the fields of `StatisticsInfoSendVo`, on the game connection.
class StatisticsInfoSend : public FieldsSend {
public:
    StatisticsInfoSend();
};

}  // namespace game
