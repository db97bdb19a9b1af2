/*
 * Ties this request to SKILL_OPERATE; skill information goes under SKILL_INFO instead.
 */
#include "game/net/vo/send/SkillOperateSendVo.h"

#include "game/net/core/Protocol.h"

namespace game {

SkillOperateSendVo::SkillOperateSendVo() : ActionSendVo(Protocol::SKILL_OPERATE) {}

}  // namespace game
