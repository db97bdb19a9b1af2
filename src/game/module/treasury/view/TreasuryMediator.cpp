/*
 * Ties the treasury skin to the building panel base: record, level and type go to both the base
 * mediator and the skin, which needs them for its rows and its help page. A factory entered in
 * BuildingPanels makes a panel and then gives it its record.
 */
#include "game/module/treasury/view/TreasuryMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/treasury/view/CancelOnlyButton.h"
#include "game/module/treasury/view/TreasurySkin.h"

namespace game {

TreasuryMediator::TreasuryMediator() : TreasuryMediator(engine::SkinBase::create<TreasurySkin>()) {}

// The base is initialised before the member, so it copies the pointer first and the move comes
// after.
TreasuryMediator::TreasuryMediator(std::shared_ptr<TreasurySkin> view)
    : BuildingMediator(view), _treasuryView(std::move(view)) {}

void TreasuryMediator::setBuildingData(BuildDataVo* value) {
    if (_treasuryView) _treasuryView->setBuildData(value);
    BuildingMediator::setBuildingData(value);
    enableCancelOnly(*this);
}

void TreasuryMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Read back from the base once its setter has run, so that skin and base agree.
    if (_treasuryView) _treasuryView->setBuildLevel(buildingLevel());
}

void TreasuryMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_treasuryView) _treasuryView->setBuildType(buildingType());
}

void TreasuryMediator::registerPanel() {
    BuildingPanels::add("TreasuryMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<TreasuryMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void TreasuryMediator::dipsose() {
    _treasuryView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
