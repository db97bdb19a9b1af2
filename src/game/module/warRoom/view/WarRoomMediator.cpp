/*
 * Links the war room's view to the building panel system: it passes the building level to the skin
 * and registers the factory that opens the panel.
 */
#include "game/module/warRoom/view/WarRoomMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
#include "game/module/warRoom/view/WarRoomSkin.h"

namespace game {

WarRoomMediator::WarRoomMediator() : WarRoomMediator(engine::SkinBase::create<WarRoomSkin>()) {}

// The base takes a copy first, then the move fills `_roomView`.
WarRoomMediator::WarRoomMediator(std::shared_ptr<WarRoomSkin> view)
    : BuildingMediator(view), _roomView(std::move(view)) {}

void WarRoomMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Reads the level back from the base, so the skin shows the value the base holds.
    if (_roomView) _roomView->setBuildLevel(buildingLevel());
}

void WarRoomMediator::registerPanel() {
    // Each call makes a new panel and gives it the building record before handing it over.
    BuildingPanels::add("WarRoomMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<WarRoomMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
    // The march list cancels the player's own rally through the war room's request.
    ArmyMarchingItem::cancleRally = WarRoomNetLogic::cancleRally;
}

void WarRoomMediator::dipsose() {
    // After this, `setBuildingLevel` no longer reaches the skin.
    _roomView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
