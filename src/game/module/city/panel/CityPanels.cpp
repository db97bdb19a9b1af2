/*
 * Stores lambdas that build a panel only when one is asked for, so running this at start-up
 * creates no panel. The plot maker and the building makers go to `BuildingPanels`, while the
 * upgrade maker is put in a `BuildingPanelOpeners` slot. Each returns the panel as a plain
 * `engine::Mediator`, with its type or record already set.
 */
#include "game/module/city/panel/CityPanels.h"

#include <string>

#include "engine/display/Mediator.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/data/type/BuildType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/BuildingMediator.h"

namespace game {

void CityPanels::registerPanels() {
    BuildingPanels::add(BuildingPanels::PLOT_PANEL, [](uint32_t type, BuildDataVo*) {
        auto panel = engine::Mediator::create<BuildBuildingMediator>();
        panel->setBuildingType(type);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
    for (uint32_t type = BuildType::FORTRESS; type <= BuildType::GOLD_MINE; ++type) {
        auto name = BuildType::getClass(type);
        // Names already taken are skipped, so a feature that registered earlier keeps its own
        // panel, and a second run adds nothing here.
        if (!name || BuildingPanels::has(*name)) continue;
        BuildingPanels::add(std::string(*name), [](uint32_t, BuildDataVo* record) {
            auto panel = engine::Mediator::create<BuildingMediator>();
            panel->setBuildingData(record);
            return std::static_pointer_cast<engine::Mediator>(panel);
        });
    }
    BuildingPanelOpeners::upgradePanel = [](BuildDataVo* record) {
        auto panel = engine::Mediator::create<BuildAndUplevMaditor>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    };
}

}  // namespace game
