/*
 * Supplies the gold mine's view to the common building panel and registers the factory that opens
 * it.
 */
#include "game/module/resourceBuildings/view/GoldMineMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/resourceBuildings/view/GoldMineSkin.h"

namespace game {

GoldMineMediator::GoldMineMediator() : GoldMineMediator(engine::SkinBase::create<GoldMineSkin>()) {}

// The base takes its copy first, then the member takes `view` by move; both share one skin.
GoldMineMediator::GoldMineMediator(std::shared_ptr<GoldMineSkin> view)
    : BuildingMediator(view), _goldMineView(std::move(view)) {}

void GoldMineMediator::registerPanel() {
    BuildingPanels::add("GoldMineMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<GoldMineMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void GoldMineMediator::dipsose() {
    // Gives up this class's share of the skin before the base tears down.
    _goldMineView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
