#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5113 (`ALLIANCE_PROFILE`): the fields of `AllianceProfileSendVo`, on the game connection.
class AllianceProfileSend : public FieldsSend {
public:
    AllianceProfileSend();
};

}  // namespace game
