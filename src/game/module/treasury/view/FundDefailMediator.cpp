/*
 * Passes the building record, its level and type, and the chosen plan on to the detail skin, after
 * the base panel has handled the building values.
 */
#include "game/module/treasury/view/FundDefailMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/treasury/view/CancelOnlyButton.h"
#include "game/module/treasury/view/FundDefailSkin.h"

namespace game {

FundDefailMediator::FundDefailMediator() : FundDefailMediator(engine::SkinBase::create<FundDefailSkin>()) {}

FundDefailMediator::FundDefailMediator(std::shared_ptr<FundDefailSkin> view)
    : BuildingMediator(view), _fundView(std::move(view)) {}

void FundDefailMediator::setBuildingData(BuildDataVo* value) {
    BuildingMediator::setBuildingData(value);
    if (_fundView) _fundView->setBuildingData(value);
    // Comes after the base call because it reads the record back from the panel; with status 0 the
    // left button ends up disabled.
    enableCancelOnly(*this);
}

void FundDefailMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Hands on the level the base now reports, not the raw argument.
    if (_fundView) _fundView->setBuildLevel(buildingLevel());
}

void FundDefailMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_fundView) _fundView->setBuildType(buildingType());
}

void FundDefailMediator::setData(uint32_t id) {
    if (_fundView) _fundView->setDate(id);
}

void FundDefailMediator::dipsose() {
    _fundView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
