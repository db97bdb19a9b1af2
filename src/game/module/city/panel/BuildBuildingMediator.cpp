#include "game/module/city/panel/BuildBuildingMediator.h"

#include "game/data/type/TypeTexts.h"

namespace game {

BuildBuildingMediator::BuildBuildingMediator()
    : BuildBuildingMediator(engine::SkinBase::create<BuildBuilding>()) {}

BuildBuildingMediator::BuildBuildingMediator(std::shared_ptr<BuildBuilding> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void BuildBuildingMediator::initialize() {
    PanelMediator::initialize();
    if (_skin) _skin->setTitle(TypeTexts::word("buildBuilding.title"));
}

void BuildBuildingMediator::setBuildingType(uint32_t plotType) {
    if (_skin) _skin->setBuildType(plotType);
}

void BuildBuildingMediator::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
