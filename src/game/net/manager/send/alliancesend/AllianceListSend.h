#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5107 (`ALLIANCE_LIST`): the fields of `AllianceListSendVo`, on the game connection.
class AllianceListSend : public FieldsSend {
public:
    AllianceListSend();
};

}  // namespace game
