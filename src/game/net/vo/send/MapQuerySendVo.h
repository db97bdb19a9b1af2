#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5205 (`MAP_QUERY`); its body's own fields come with its feature.
class MapQuerySendVo : public ActionSendVo {
public:
    MapQuerySendVo();
};

}  // namespace game
