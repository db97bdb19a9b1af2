/*
 * Answers what a city-hall level brings, from a fixed switch for opened buildings and from the
 * fortress level row for the awards. It holds no state, so the single instance is merely an access
 * point.
 */
#include "game/module/centralCity/logic/CentralCityUpLevLogic.h"

#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"

namespace game {

CentralCityUpLevLogic& CentralCityUpLevLogic::getInstance() {
    static CentralCityUpLevLogic instance;
    return instance;
}

std::vector<uint32_t> CentralCityUpLevLogic::upOpenBuild(uint32_t level) const {
    switch (level) {
        case 1:
            return {BuildType::STUDY_SCHOOL};
        case 5:
            return {BuildType::MARCKET};
        case 15:
            return {BuildType::CEMETERY, BuildType::TREASURY};
        default:
            return {};
    }
}

std::vector<CentralCityUpLevLogic::Award> CentralCityUpLevLogic::upOpenBuildValue(uint32_t level) const {
    auto row = CityLogic::getBuildLevelData(BuildType::FORTRESS, level);
    // Both entries are present even without a row, so callers can rely on two awards in this
    // order.
    return {{row ? row->awardheroexp : 0u, HERO_EXP_ICON}, {row ? row->awardscore : 0u, SCORE_ICON}};
}

}  // namespace game
