#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5031 (`ITEM_INFO`); its body's own fields come with its feature.
class ItemInfoSendVo : public ActionSendVo {
public:
    ItemInfoSendVo();
};

}  // namespace game
