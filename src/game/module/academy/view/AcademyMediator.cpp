/*
 * Connects the common building panel to the academy's skin. Progress, level and type go through
 * the base first and then on to the skin, while disposal drops the skin reference before the base
 * cleans up.
 */
#include "game/module/academy/view/AcademyMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/academy/view/AcademySkin.h"
#include "game/module/city/logic/BuildingPanels.h"

namespace game {

AcademyMediator::AcademyMediator() : AcademyMediator(engine::SkinBase::create<AcademySkin>()) {}

// Bases are initialised before members, so the base has its own copy before `view` is moved into
// the field.
AcademyMediator::AcademyMediator(std::shared_ptr<AcademySkin> view)
    : BuildingMediator(view), _academyView(std::move(view)) {}

void AcademyMediator::updateProgress() {
    BuildingMediator::updateProgress();
    if (_academyView) _academyView->updateProgress();
}

// Both setters send level and type together, so the skin ends with the pair whichever is set last.
void AcademyMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    if (_academyView) _academyView->setHelpSubject(buildingLevel(), buildingType());
}

void AcademyMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_academyView) _academyView->setHelpSubject(buildingLevel(), buildingType());
}

void AcademyMediator::registerPanel() {
    BuildingPanels::add("AcademyMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<AcademyMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void AcademyMediator::dipsose() {
    _academyView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
