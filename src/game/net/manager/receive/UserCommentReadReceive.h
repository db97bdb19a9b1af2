#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5136 (`USER_COMMENT`): the action and result header, checked; the
// body is read by its feature.
class UserCommentReadReceive : public HeaderReceive {
public:
    UserCommentReadReceive();
};

}  // namespace game
