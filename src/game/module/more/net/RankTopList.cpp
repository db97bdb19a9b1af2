#include "game/module/more/net/RankTopList.h"

#include "game/net/core/Protocol.h"

namespace game {

RankTopListSendVo::RankTopListSendVo() : ActionSendVo(Protocol::RANK_TOPLIST_INFO) {}

RankTopListReceive::RankTopListReceive() = default;

}  // namespace game
