#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5100 (`ALLIANCE_CREATE`): the fields of `AllianceCreateSendVo`, on the game connection.
class AllianceCreateInfoSend : public FieldsSend {
public:
    AllianceCreateInfoSend();
};

}  // namespace game
