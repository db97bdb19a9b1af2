/*
 * The 5124 writer adds nothing to `FieldsSend` except the `RankTopListSendVo` layout.
 */
#include "game/net/manager/send/RankTopListSend.h"

#include "game/net/vo/send/RankTopListSendVo.h"

namespace game {

RankTopListSend::RankTopListSend() : FieldsSend(RankTopListSendVo().layout()) {}

}  // namespace game
