#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5124 (`RANK_TOPLIST_INFO`): the fields of `RankTopListSendVo`, on the game connection.
class RankTopListSend : public FieldsSend {
public:
    RankTopListSend();
};

}  // namespace game
