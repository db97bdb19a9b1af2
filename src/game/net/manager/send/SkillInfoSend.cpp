/*
 * The fields of 5096 are kept in `SkillInfoSendVo`; only their layout is passed on here.
 */
#include "game/net/manager/send/SkillInfoSend.h"

#include "game/net/vo/send/SkillInfoSendVo.h"

namespace game {

SkillInfoSend::SkillInfoSend() : FieldsSend(SkillInfoSendVo().layout()) {}

}  // namespace game
