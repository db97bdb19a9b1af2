#include "game/module/hero/net/SkillInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

SkillInfoSendVo::SkillInfoSendVo() : ActionSendVo(Protocol::SKILL_INFO) {}

SkillInfoReceive::SkillInfoReceive() = default;

}  // namespace game
