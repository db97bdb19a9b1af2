#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5105 (`ALLIANCE_SEND_COMMENT`): the fields of `AllianceSendCommentSendVo`, on the game
// connection.
class AllianceSendCommentSend : public FieldsSend {
public:
    AllianceSendCommentSend();
};

}  // namespace game
