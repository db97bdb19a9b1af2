/*
 * Ties this request to SKILL_INFO; skill operations go under SKILL_OPERATE instead.
 */
#include "game/net/vo/send/SkillInfoSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

SkillInfoSendVo::SkillInfoSendVo() : ActionSendVo(Protocol::SKILL_INFO) {}

}  // namespace game
