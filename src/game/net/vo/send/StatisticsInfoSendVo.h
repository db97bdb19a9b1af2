#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5083 (`STATISTICS_DATA`); its body's own fields come with its feature.
class StatisticsInfoSendVo : public ActionSendVo {
public:
    StatisticsInfoSendVo();
};

}  // namespace game
