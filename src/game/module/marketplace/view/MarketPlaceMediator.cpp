/*
 * Passes the building level and type down to the skin and asks for the member list when the panel
 * opens for a player in an alliance. `registerPanel` supplies the factory that creates a panel and
 * then gives it its building record.
 */
#include "game/module/marketplace/view/MarketPlaceMediator.h"

#include "engine/display/SkinBase.h"
#include "game/common/PanelClass.h"
#include "game/data/CityData.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/marketplace/logic/MarketPlaceNetLogic.h"
#include "game/module/marketplace/view/MarketPlaceDeatilMediator.h"
#include "game/module/marketplace/view/MarketPlaceSkin.h"

namespace game {

MarketPlaceMediator::MarketPlaceMediator()
    : MarketPlaceMediator(engine::SkinBase::create<MarketPlaceSkin>()) {}

// The base class is initialised before the member, so `view` is copied into the base first and
// moved only afterwards.
MarketPlaceMediator::MarketPlaceMediator(std::shared_ptr<MarketPlaceSkin> view)
    : BuildingMediator(view), _marketView(std::move(view)) {}

void MarketPlaceMediator::initialize() {
    BuildingMediator::initialize();
    if (CityData::player && CityData::player->allianceId > 0) MarketPlaceNetLogic::getMarkList();
}

void MarketPlaceMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Forwards `buildingLevel()` rather than `value`, so the skin gets what the base holds after
    // its own setter has run.
    if (_marketView) _marketView->setBuildLevel(buildingLevel());
}

void MarketPlaceMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_marketView) _marketView->setBuildType(buildingType());
}

void MarketPlaceMediator::registerPanel() {
    BuildingPanels::add("MarketPlaceMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<MarketPlaceMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
    // An allied city's pop-up on the map opens the resource sending window.
    MapPopupDialogs::resourceAidPanel = PanelClass::of<MarketPlaceDeatilMediator>();
}

void MarketPlaceMediator::dipsose() {
    // From here `marketView()` returns null, which the setters above allow for.
    _marketView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
