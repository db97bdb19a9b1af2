#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5121 (`GRAVEYARD_INFO`): the fields of `GraveyardSendVo`, on the game connection.
class GraveyardSend : public FieldsSend {
public:
    GraveyardSend();
};

}  // namespace game
