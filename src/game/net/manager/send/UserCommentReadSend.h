#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5136 (`USER_COMMENT`): the fields of `UserCommentReadSendVo`, on the game connection.
class UserCommentReadSend : public FieldsSend {
public:
    UserCommentReadSend();
};

}  // namespace game
