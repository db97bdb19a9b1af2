#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5104 (`ALLIANCE_QUERY_COMMENT`): the fields of `AllianceQueryCommentSendVo`, on the game
// connection.
class AllianceQueryCommentSend : public FieldsSend {
public:
    AllianceQueryCommentSend();
};

}  // namespace game
