/*
 * Joins the common building panel to the prison view: each level or type goes through the base
 * first and is then passed on to the view.
 */
#include "game/module/prison/view/PrisonMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/prison/view/PrisonSkin.h"

namespace game {

PrisonMediator::PrisonMediator() : PrisonMediator(engine::SkinBase::create<PrisonSkin>()) {}

// Bases are initialised before members, so the base gets its copy of the pointer before `view` is
// moved from.
PrisonMediator::PrisonMediator(std::shared_ptr<PrisonSkin> view)
    : BuildingMediator(view), _prisonView(std::move(view)) {}

void PrisonMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Reads the level back from the base, so the view gets what the base holds after its own
    // handling.
    if (_prisonView) _prisonView->setBuildLevel(buildingLevel());
}

void PrisonMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_prisonView) _prisonView->setBuildType(buildingType());
}

void PrisonMediator::registerPanel() {
    // Registers a factory, so a new panel is built for each opening.
    BuildingPanels::add("PrisonMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<PrisonMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void PrisonMediator::dipsose() {
    _prisonView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
