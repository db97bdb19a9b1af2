#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5096 (`SKILL_INFO`): the fields of `SkillInfoSendVo`, on the game connection.
class SkillInfoSend : public FieldsSend {
public:
    SkillInfoSend();
};

}  // namespace game
