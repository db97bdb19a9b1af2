#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5112 (`ALLIANCE_ITEM_SIGN`): the fields of `AllianceItemSignSendVo`, on the game
// connection.
class AllianceItemSignSend : public FieldsSend {
public:
    AllianceItemSignSend();
};

}  // namespace game
