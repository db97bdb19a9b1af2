#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5084 (`PLAYER_SEARCH`): the fields of `SearchUserSendVo`, on the game connection.
class SearchUserSend : public FieldsSend {
public:
    SearchUserSend();
};

}  // namespace game
