#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5139 (`GENERALS_LIST`); its body's own fields come with its feature.
class GeneralsListSendVo : public ActionSendVo {
public:
    GeneralsListSendVo();
};

}  // namespace game
