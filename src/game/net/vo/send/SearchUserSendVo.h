#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5084 (`PLAYER_SEARCH`); its body's own fields come with its feature.
class SearchUserSendVo : public ActionSendVo {
public:
    SearchUserSendVo();
};

}  // namespace game
