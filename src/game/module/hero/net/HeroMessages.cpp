#include "game/module/hero/net/HeroMessages.h"

#include "game/module/hero/net/HeroAct.h"
#include "game/module/hero/net/HeroInfo.h"
#include "game/module/hero/net/SkillInfo.h"
#include "game/module/hero/net/SkillOperate.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/MessageRegistry.h"

namespace game {

void registerHeroMessages(MessageRegistry& registry) {
    registry.writer<HeroInfoSend>(Protocol::HERO_INFO);
    registry.writer<SkillInfoSend>(Protocol::SKILL_INFO);
    registry.writer<SkillOperateSend>(Protocol::SKILL_OPERATE);
    registry.writer<HeroActSend>(Protocol::HERO_ACT_INFO);
    registry.reader<HeroInfoReceive>(Protocol::HERO_INFO);
    registry.reader<SkillInfoReceive>(Protocol::SKILL_INFO);
    registry.reader<SkillOperateReceive>(Protocol::SKILL_OPERATE);
    registry.reader<HeroActReceive>(Protocol::HERO_ACT_INFO);
}

}  // namespace game
