#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5118 (`PAY_GIFT`); its body's own fields come with its feature.
class PayGiftSendVo : public ActionSendVo {
public:
    PayGiftSendVo();
};

}  // namespace game
