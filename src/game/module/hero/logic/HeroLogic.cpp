#include "game/module/hero/logic/HeroLogic.h"

#include "game/data/MyStaticData.h"

namespace game {

std::vector<std::shared_ptr<const HeroIconCfgVo>> HeroLogic::getHeroIconList() {
    std::vector<std::shared_ptr<const HeroIconCfgVo>> rows;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->heroIcon) rows.push_back(entry.row);
    return rows;
}

uint32_t HeroLogic::stateClass(uint32_t state) {
    switch (state) {
        case 1:
        case 6:
            return HERO_STATE_OK;
        case 2:
        case 5:
            return HERO_STATE_ARREST;
        case 3:
        case 4:
            return HERO_STATE_DEATH;
        default:
            return 0;
    }
}

}  // namespace game
