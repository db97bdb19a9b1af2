#include "game/module/resourceBuildings/view/GoldMineSkin.h"

#include "engine/configs/StageConstants.h"
#include "game/data/type/BuildType.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"

namespace game {

GoldMineSkin::GoldMineSkin() {
    // The type is the gold mine's whoever opens the panel; the record's type confirms it.
    _buildType = BuildType::GOLD_MINE;
}

void GoldMineSkin::setBuildingLevel(uint32_t level) {
    BuildingBaseSkin::setBuildingLevel(level);
    _buildLevel = level;
}

void GoldMineSkin::onHelp() {
    DeatilSuspender::open(double(containerViewWidth()) - 60, engine::StageConstants::stageHeight - 100,
                          _buildLevel, _buildType, DeatilSuspender::GENERAL_PAGE, 0);
}

}  // namespace game
