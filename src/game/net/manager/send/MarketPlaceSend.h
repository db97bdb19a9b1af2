#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5106 (`ALLIANCE_MARKETPLACE`): the fields of `MarketPlaceSendVo`, on the game connection.
class MarketPlaceSend : public FieldsSend {
public:
    MarketPlaceSend();
};

}  // namespace game
