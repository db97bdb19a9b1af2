/*
 * Connects the altar building's panel to its skin. The registered factory makes a mediator and
 * hands it the building record; level and type changes pass through the base setter, then on to
 * the skin until disposal drops it.
 */
#include "game/module/altar/view/AltarMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/altar/view/AltarSkin.h"
#include "game/module/city/logic/BuildingPanels.h"

namespace game {

void AltarMediator::registerPanel() {
    BuildingPanels::add("AltarMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<AltarMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

AltarMediator::AltarMediator() : AltarMediator(engine::SkinBase::create<AltarSkin>()) {}

AltarMediator::AltarMediator(std::shared_ptr<AltarSkin> view)
    : BuildingMediator(view), _altarView(std::move(view)) {}

void AltarMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Reads the level back from the base, so the skin gets what the base holds, not the raw
    // argument.
    if (_altarView) _altarView->setBuildLevel(buildingLevel());
}

void AltarMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_altarView) _altarView->setBuildType(buildingType());
}

void AltarMediator::dipsose() {
    _altarView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
