#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5114 (`USER_PROFILE`): the fields of `UserProfileSendVo`, on the game connection.
class UserProfileSend : public FieldsSend {
public:
    UserProfileSend();
};

}  // namespace game
