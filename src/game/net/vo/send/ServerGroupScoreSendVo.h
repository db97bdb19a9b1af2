#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5239 (`SERVER_GROUP_SCORE`); its body's own fields come with its feature.
class ServerGroupScoreSendVo : public ActionSendVo {
public:
    ServerGroupScoreSendVo();
};

}  // namespace game
