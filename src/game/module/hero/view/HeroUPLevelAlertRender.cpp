#include "game/module/hero/view/HeroUPLevelAlertRender.h"

#include "engine/display/RenderParams.h"
#include "game/data/CityData.h"

namespace game {

void HeroUPLevelAlertRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    _renderWidth = params->number("width");
    _renderHeight = params->number("height");
    const auto* values = params->as<std::vector<uint32_t>>("nParam");
    if (!values || values->size() < 5) return;
    const std::shared_ptr<PlayerVo> player = CityData::player;
    const HeroVo stored = player ? player->hero : HeroVo();
    _oldLev = stored.lev;
    _newLev = (*values)[0];
    _commonSkillPointAdd = int64_t{(*values)[3]} - stored.commonSkillPoint;
    _monsterSkillPointAdd = int64_t{(*values)[4]} - stored.monsterSkillPoint;
}

}  // namespace game
