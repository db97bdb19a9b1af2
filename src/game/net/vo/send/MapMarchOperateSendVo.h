#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5207 (`MAP_MARCH_OPERATE`); its body's own fields come with its feature.
class MapMarchOperateSendVo : public ActionSendVo {
public:
    MapMarchOperateSendVo();
};

}  // namespace game
