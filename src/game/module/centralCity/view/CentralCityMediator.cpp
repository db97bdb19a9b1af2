/*
 * Connects the city hall panel to its view and to the beginner's guide. Building data, level and
 * type go to the base class first and are then passed on to the view. The guide knows the panel
 * from initialize until dipsose; in between it can ask for the arrow on the upgrade button, and a
 * click on that button finishes the step.
 */
#include "game/module/centralCity/view/CentralCityMediator.h"

#include "engine/display/JButton.h"
#include "engine/display/SkinBase.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/centralCity/view/CentralCitySkin.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

CentralCityMediator::CentralCityMediator()
    : CentralCityMediator(engine::SkinBase::create<CentralCitySkin>()) {}

// The base is initialised before the member, so it receives its copy of the pointer before the
// move empties the parameter.
CentralCityMediator::CentralCityMediator(std::shared_ptr<CentralCitySkin> view)
    : BuildingMediator(view), _cityView(std::move(view)) {}

void CentralCityMediator::initialize() {
    BuildingMediator::initialize();
    NoobManager::instance().add(this);
}

void CentralCityMediator::setBuildingData(BuildDataVo* value) {
    BuildingMediator::setBuildingData(value);
    // A building with status 0 gets its button disabled.
    if (value && _cityView && _cityView->dispBtn) _cityView->dispBtn->setEnabled(value->status != 0);
}

void CentralCityMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Reads the level back from the base instead of passing the argument on, so the view shows
    // what the base holds.
    if (_cityView) _cityView->setBuildLevel(buildingLevel());
}

void CentralCityMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_cityView) _cityView->setBuildType(buildingType());
}

void CentralCityMediator::onClickUpHandler() {
    BuildingMediator::onClickUpHandler();
    NoobManager::instance().finishStep(NOOB_STEP);
}

bool CentralCityMediator::startStep(const std::string& style) {
    // The arrow's rectangle is measured in stage coordinates, so without a button on the stage the
    // step is reported as not started.
    if (!_cityView || !_cityView->upBtn || !_cityView->upBtn->stage()) return false;
    NoobView::showArrowRect(_cityView->upBtn->getBounds(_cityView->upBtn->stage()), style);
    return true;
}

void CentralCityMediator::registerPanel() {
    // The factory ignores its number argument and sets the record after creation, when the view
    // exists.
    BuildingPanels::add("CentralCityMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<CentralCityMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void CentralCityMediator::dipsose() {
    // The guide was given a plain pointer to this panel, so it is removed before anything is
    // released.
    NoobManager::instance().remove(this);
    _cityView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
