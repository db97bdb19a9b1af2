/*
 * Request 5097 has its own record, `SkillOperateSendVo`, distinct from the one behind 5096.
 */
#include "game/net/manager/send/SkillOperateSend.h"

#include "game/net/vo/send/SkillOperateSendVo.h"

namespace game {

SkillOperateSend::SkillOperateSend() : FieldsSend(SkillOperateSendVo().layout()) {}

}  // namespace game
