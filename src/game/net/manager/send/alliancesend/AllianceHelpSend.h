#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5102 (`ALLIANCE_HELP`): the fields of `AllianceHelpSendVo`, on the game connection.
class AllianceHelpSend : public FieldsSend {
public:
    AllianceHelpSend();
};

}  // namespace game
