#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5106 (`ALLIANCE_MARKETPLACE`); its body's own fields come with its feature.
class MarketPlaceSendVo : public ActionSendVo {
public:
    MarketPlaceSendVo();
};

}  // namespace game
