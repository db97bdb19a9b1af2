#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5129 (`TITLE_OPERATION`); its body's own fields come with its feature.
class TitleOperationSendVo : public ActionSendVo {
public:
    TitleOperationSendVo();
};

}  // namespace game
