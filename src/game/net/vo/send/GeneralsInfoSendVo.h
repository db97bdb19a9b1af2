#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5138 (`GENERALS_INFO`); its body's own fields come with its feature.
class GeneralsInfoSendVo : public ActionSendVo {
public:
    GeneralsInfoSendVo();
};

}  // namespace game
