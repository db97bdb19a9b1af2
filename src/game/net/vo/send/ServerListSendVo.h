#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5230 (`MUT_SERVER_LIST`); its body's own fields come with its feature.
class ServerListSendVo : public ActionSendVo {
public:
    ServerListSendVo();
};

}  // namespace game
