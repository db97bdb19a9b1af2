#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5009 (`MINI_ITEMS`); its body's own fields come with its feature.
class MiniItemsSendVo : public ActionSendVo {
public:
    MiniItemsSendVo();
};

}  // namespace game
