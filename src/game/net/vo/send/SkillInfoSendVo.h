#pragma once

#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5096 (`SKILL_INFO`); its body's own fields come with its feature.
class SkillInfoSendVo : public ActionSendVo {
public:
    SkillInfoSendVo();
};

}  // namespace game
