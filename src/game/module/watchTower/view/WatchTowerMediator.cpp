/*
 * Connects the common building panel to the watchtower view. Each setter lets the base class act
 * first and then touches the view, so the view receives the level and type as the base reports
 * them. Opening goes through the factory registered under the panel's name, which creates the
 * mediator and hands it the building record.
 */
#include "game/module/watchTower/view/WatchTowerMediator.h"

#include "engine/display/JButton.h"
#include "engine/display/SkinBase.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"

namespace game {

WatchTowerMediator::WatchTowerMediator() : WatchTowerMediator(engine::SkinBase::create<WatchTowerSkin>()) {}

// The base is initialised before the member, so it gets its copy of the pointer before `view` is
// moved from.
WatchTowerMediator::WatchTowerMediator(std::shared_ptr<WatchTowerSkin> view)
    : BuildingMediator(view), _towerView(std::move(view)) {}

// Disabling comes last, so it overrides whatever state the base call gave the button.
void WatchTowerMediator::setBuildingData(BuildDataVo* value) {
    BuildingMediator::setBuildingData(value);
    if (_towerView && _towerView->dispBtn) _towerView->dispBtn->setEnabled(false);
}

void WatchTowerMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    if (_towerView) _towerView->setBuildLevel(buildingLevel());
}

void WatchTowerMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_towerView) _towerView->setBuildType(buildingType());
}

void WatchTowerMediator::registerPanel() {
    BuildingPanels::add("WatchTowerMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<WatchTowerMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void WatchTowerMediator::dipsose() {
    _towerView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
