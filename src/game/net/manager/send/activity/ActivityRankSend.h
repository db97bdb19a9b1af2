#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5218 (`ACTIVITY_RANK`): the fields of `ActivityRankSendVo`, on the game connection.
class ActivityRankSend : public FieldsSend {
public:
    ActivityRankSend();
};

}  // namespace game
