/*
 * Joins the embassy view to the shared building panel. The default constructor makes the view and
 * hands it to the other one; level and type pass through the base class first, then its getters
 * supply what the view receives.
 */
#include "game/module/embassy/view/EmbassyMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/embassy/view/EmbassySkin.h"

namespace game {

EmbassyMediator::EmbassyMediator() : EmbassyMediator(engine::SkinBase::create<EmbassySkin>()) {}

// The base is initialised before the member, so it gets its copy of the pointer before the move
// empties `view`.
EmbassyMediator::EmbassyMediator(std::shared_ptr<EmbassySkin> view)
    : BuildingMediator(view), _embassyView(std::move(view)) {}

void EmbassyMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    if (_embassyView) _embassyView->setBuildLevel(buildingLevel());
}

void EmbassyMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_embassyView) _embassyView->setBuildType(buildingType());
}

void EmbassyMediator::registerPanel() {
    BuildingPanels::add("EmbassyMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<EmbassyMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

// The setters test the pointer, so after this a new level or type reaches the base class alone.
void EmbassyMediator::dipsose() {
    _embassyView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
