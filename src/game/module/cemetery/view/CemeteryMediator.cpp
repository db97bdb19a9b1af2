/*
 * Runs the cemetery panel: it creates the view, asks the server for the right graveyard and passes
 * building level and type on to the view. The replies do not come back through this class. The id
 * decides which request is sent, and it must reach the view too, so setId updates both.
 */
#include "game/module/cemetery/view/CemeteryMediator.h"

#include "engine/display/JButton.h"
#include "engine/display/SkinBase.h"
#include "game/data/CityData.h"
#include "game/module/cemetery/logic/CemeteryNetLogic.h"
#include "game/module/cemetery/view/CemeterySkin.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/hero/logic/UserProfileNetLogic.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Gives 0 while the city data has not arrived.
UInt64 ownCityId() {
    return UInt64(CityData::cityDataFull ? CityData::cityDataFull->cityId : 0, 0);
}

}  // namespace

CemeteryMediator::CemeteryMediator(const UInt64& playerId)
    : BuildingMediator(engine::SkinBase::create<CemeterySkin>(playerId)), _id(playerId) {
    _cemeteryView = std::static_pointer_cast<CemeterySkin>(buildingView());
}

void CemeteryMediator::initialize() {
    BuildingMediator::initialize();
    requestList();
}

void CemeteryMediator::requestList() const {
    // An id of 0 is replaced by the real city id in the request. The profile query for another
    // player takes only the low half of the id.
    if (_id == UInt64() || _id == ownCityId())
        CemeteryNetLogic::requstDataList(ownCityId());
    else
        UserProfileNetLogic::queryGraveyard(_id.low);
}

void CemeteryMediator::setId(const UInt64& value) {
    _id = value;
    // The view learns the id before the request is sent, so the answer meets a view that knows
    // whose graveyard it shows.
    if (_cemeteryView) _cemeteryView->setPlayerId(value);
    requestList();
}

void CemeteryMediator::setBuildingData(BuildDataVo* value) {
    BuildingMediator::setBuildingData(value);
    // Follows the base call, so buttons that call may have shown are hidden again.
    if (!_cemeteryView) return;
    for (const auto& button : {_cemeteryView->dispBtn, _cemeteryView->upBtn})
        if (button) button->setVisible(false);
    if (_cemeteryView->upBg) _cemeteryView->upBg->setVisible(false);
}

void CemeteryMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Reads the level back from the base class, so view and panel work with the same value.
    if (_cemeteryView) _cemeteryView->setBuildLevel(buildingLevel());
}

void CemeteryMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_cemeteryView) _cemeteryView->setBuildType(buildingType());
}

void CemeteryMediator::registerPanel() {
    BuildingPanels::add("CemeteryMediator", [](uint32_t, BuildDataVo* record) {
        // Created without an id, so a tapped city slot opens the own graveyard.
        auto panel = engine::Mediator::create<CemeteryMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void CemeteryMediator::dipsose() {
    _cemeteryView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
