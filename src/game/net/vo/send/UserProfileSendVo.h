#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5114 (`USER_PROFILE`); its body's own fields come with its feature.
class UserProfileSendVo : public ActionSendVo {
public:
    UserProfileSendVo();
};

}  // namespace game
