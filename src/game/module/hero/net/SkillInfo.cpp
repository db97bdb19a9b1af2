#include "game/module/hero/net/SkillInfo.h"

#include "game/net/core/Protocol.h"

namespace game {

SkillInfoSendVo::SkillInfoSendVo() : SendVo(Protocol::SKILL_INFO) {}

void SkillInfoSendVo::fields(SendFields& out) const {
    out.s("flag", flag).s("count", count).i64("idUser", idUser);
}

SkillInfoReceive::SkillInfoReceive() = default;

}  // namespace game
