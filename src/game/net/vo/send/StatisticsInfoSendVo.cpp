/*
 * Ties this request to STATISTICS_DATA, though the class name says info.
 */
#include "game/net/vo/send/StatisticsInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

StatisticsInfoSendVo::StatisticsInfoSendVo() : ActionSendVo(Protocol::STATISTICS_DATA) {}

}  // namespace game
