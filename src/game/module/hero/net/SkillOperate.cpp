#include "game/module/hero/net/SkillOperate.h"

#include "game/net/core/Protocol.h"

namespace game {

SkillOperateSendVo::SkillOperateSendVo() : ActionSendVo(Protocol::SKILL_OPERATE) {}

SkillOperateReceive::SkillOperateReceive() = default;

}  // namespace game
