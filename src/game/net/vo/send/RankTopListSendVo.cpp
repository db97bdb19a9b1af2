/*
 * Ties this request to RANK_TOPLIST_INFO; activity rankings use ACTIVITY_RANK instead.
 */
#include "game/net/vo/send/RankTopListSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

RankTopListSendVo::RankTopListSendVo() : ActionSendVo(Protocol::RANK_TOPLIST_INFO) {}

}  // namespace game
