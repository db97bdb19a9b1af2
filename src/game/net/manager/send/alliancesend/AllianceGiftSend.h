#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5103 (`ALLIANCE_GIFT`): the fields of `AllianceGiftSendVo`, on the game connection.
class AllianceGiftSend : public FieldsSend {
public:
    AllianceGiftSend();
};

}  // namespace game
