#include "game/module/alliance/net/StatisticsInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

StatisticsInfoSendVo::StatisticsInfoSendVo() : ActionSendVo(Protocol::STATISTICS_DATA) {}

StatisticsInfoReceive::StatisticsInfoReceive() = default;

}  // namespace game
