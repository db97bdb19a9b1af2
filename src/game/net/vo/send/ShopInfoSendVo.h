#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5029 (`SHOP_INFO`); its body's own fields come with its feature.
class ShopInfoSendVo : public ActionSendVo {
public:
    ShopInfoSendVo();
};

}  // namespace game
