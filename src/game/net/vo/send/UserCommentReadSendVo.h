#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5136 (`USER_COMMENT`); its body's own fields come with its feature.
class UserCommentReadSendVo : public ActionSendVo {
public:
    UserCommentReadSendVo();
};

}  // namespace game
