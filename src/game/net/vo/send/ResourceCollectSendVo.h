#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5234 (`RESOURCE_COLLECT`); its body's own fields come with its feature.
class ResourceCollectSendVo : public ActionSendVo {
public:
    ResourceCollectSendVo();
};

}  // namespace game
