#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5097 (`SKILL_OPERATE`); its body's own fields come with its feature.
class SkillOperateSendVo : public ActionSendVo {
public:
    SkillOperateSendVo();
};

}  // namespace game
