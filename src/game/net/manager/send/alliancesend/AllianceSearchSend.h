#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5085 (`ALLIANCE_SEARCH_INFO`): the fields of `AllianceSearchSendVo`, on the game
// connection.
class AllianceSearchSend : public FieldsSend {
public:
    AllianceSearchSend();
};

}  // namespace game
