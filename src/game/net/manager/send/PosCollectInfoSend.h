#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5226 (`POS_COLLECT`): the fields of `PosCollectSendVo`, on the game connection.
class PosCollectInfoSend : public FieldsSend {
public:
    PosCollectInfoSend();
};

}  // namespace game
