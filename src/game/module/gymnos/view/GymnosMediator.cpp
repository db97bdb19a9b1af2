/*
 * Connects the common building panel to the recruiting view by passing the building's level and
 * type on to it. The base class handles each call first and the view then receives what the base
 * holds.
 */
#include "game/module/gymnos/view/GymnosMediator.h"

#include "engine/display/SkinBase.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/gymnos/view/GymnosSkinNew.h"

namespace game {

GymnosMediator::GymnosMediator() : GymnosMediator(engine::SkinBase::create<GymnosSkinNew>()) {}

// The base is built before the member, so it gets a copy of the pointer and the move into the
// member comes last.
GymnosMediator::GymnosMediator(std::shared_ptr<GymnosSkinNew> view)
    : BuildingMediator(view), _gymnosView(std::move(view)) {}

void GymnosMediator::initialize() {
    BuildingMediator::initialize();
    if (_gymnosView) _gymnosView->setTitle(TypeTexts::dbName("buildCommonname003"));
}

void GymnosMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Reads the level back from the base instead of passing the argument on, so both show the same
    // number.
    if (_gymnosView) _gymnosView->setBuildLevel(buildingLevel());
}

void GymnosMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_gymnosView) _gymnosView->setBuildType(buildingType());
}

void GymnosMediator::registerPanel() {
    BuildingPanels::add("GymnosMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<GymnosMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void GymnosMediator::dipsose() {
    // From here on the null checks above keep late setter calls away from the view.
    _gymnosView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
