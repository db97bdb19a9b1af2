#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5124 (`RANK_TOPLIST_INFO`); its body's own fields come with its feature.
class RankTopListSendVo : public ActionSendVo {
public:
    RankTopListSendVo();
};

}  // namespace game
