#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5111 (`ALLIANCE_REQUEST_LIST`): the fields of `AllianceRequestListSendVo`, on the game
// connection.
class AllianceRequestListSend : public FieldsSend {
public:
    AllianceRequestListSend();
};

}  // namespace game
