#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5109 (`ALLIANCE_MAIN`): the fields of `AllianceMainSendVo`, on the game connection.
class AllianceMainSend : public FieldsSend {
public:
    AllianceMainSend();
};

}  // namespace game
