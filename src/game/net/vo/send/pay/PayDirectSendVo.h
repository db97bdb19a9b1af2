#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5117 (`PAY_DIRECT`); its body's own fields come with its feature.
class PayDirectSendVo : public ActionSendVo {
public:
    PayDirectSendVo();
};

}  // namespace game
