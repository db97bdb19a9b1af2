#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5097 (`SKILL_OPERATE`): the fields of `SkillOperateSendVo`, on the game connection.
class SkillOperateSend : public FieldsSend {
public:
    SkillOperateSend();
};

}  // namespace game
