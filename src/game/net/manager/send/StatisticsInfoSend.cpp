/*
 * The 5083 writer depends on `StatisticsInfoSendVo` for its layout and on `FieldsSend` for
 * writing.
 */
#include "game/net/manager/send/StatisticsInfoSend.h"

#include "game/net/vo/send/StatisticsInfoSendVo.h"

namespace game {

StatisticsInfoSend::StatisticsInfoSend() : FieldsSend(StatisticsInfoSendVo().layout()) {}

}  // namespace game
