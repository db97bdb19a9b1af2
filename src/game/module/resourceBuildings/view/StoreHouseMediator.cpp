/*
 * Connects the storehouse view to the building panel machinery. A level or type set on the panel
 * goes to the base first and is then passed on to the view, which builds its rows from the level.
 */
#include "game/module/resourceBuildings/view/StoreHouseMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/resourceBuildings/view/StoreHouseSkin.h"

namespace game {

StoreHouseMediator::StoreHouseMediator() : StoreHouseMediator(engine::SkinBase::create<StoreHouseSkin>()) {}

// The base is initialised before the member, so it takes its copy of the pointer before the move
// empties the parameter.
StoreHouseMediator::StoreHouseMediator(std::shared_ptr<StoreHouseSkin> view)
    : BuildingMediator(view), _storeView(std::move(view)) {}

void StoreHouseMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Passes on the level the base now reports; after dipsose() there is no view left to tell.
    if (_storeView) _storeView->setBuildLevel(buildingLevel());
}

void StoreHouseMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_storeView) _storeView->setBuildType(buildingType());
}

void StoreHouseMediator::registerPanel() {
    BuildingPanels::add("StoreHouseMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<StoreHouseMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void StoreHouseMediator::dipsose() {
    _storeView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
