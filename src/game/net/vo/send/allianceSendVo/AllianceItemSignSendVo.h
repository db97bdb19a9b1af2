#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5112 (`ALLIANCE_ITEM_SIGN`); its body's own fields come with its feature.
class AllianceItemSignSendVo : public ActionSendVo {
public:
    AllianceItemSignSendVo();
};

}  // namespace game
