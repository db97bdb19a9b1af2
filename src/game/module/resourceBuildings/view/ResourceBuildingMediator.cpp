/*
 * Serves several resource buildings with one panel class, told apart by the `ResourceKind` given
 * to the skin. Level and type pass through the base and on to the view.
 */
#include "game/module/resourceBuildings/view/ResourceBuildingMediator.h"

#include <string>

#include "engine/display/SkinBase.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/resourceBuildings/view/OreMediator.h"
#include "game/module/resourceBuildings/view/ResourceBuildingSkin.h"
#include "game/module/resourceBuildings/view/ResourceKind.h"

namespace game {

ResourceBuildingMediator::ResourceBuildingMediator(const ResourceKind& kind)
    : ResourceBuildingMediator(engine::SkinBase::create<ResourceBuildingSkin>(kind)) {}

ResourceBuildingMediator::ResourceBuildingMediator(std::shared_ptr<ResourceBuildingSkin> view)
    : BuildingMediator(view), _resourceView(std::move(view)) {}

void ResourceBuildingMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    if (!_resourceView) return;
    _resourceView->setBuildLevel(buildingLevel());
    // The page is tested separately, as the view can exist without it; the level itself is stored
    // in the view either way.
    if (_resourceView->page) _resourceView->page->initLevel(buildingLevel());
}

void ResourceBuildingMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_resourceView) _resourceView->setBuildType(buildingType());
}

void ResourceBuildingMediator::registerPanels() {
    for (const ResourceKind& kind : ResourceKind::all()) {
        // The factory keeps a pointer to the kind and uses it long after this loop, so the entries
        // of `ResourceKind::all` must outlive it and stay in place.
        const ResourceKind* held = &kind;
        BuildingPanels::add(kind.panelName, [held](uint32_t, BuildDataVo* record) {
            std::shared_ptr<BuildingMediator> panel;
            // The ore mill needs its own class for the tutorial; `OreMediator` finds its kind
            // itself, so `held` is not passed.
            if (held->type == BuildType::MINE_MILL)
                panel = engine::Mediator::create<OreMediator>();
            else
                panel = engine::Mediator::create<ResourceBuildingMediator>(*held);
            panel->setBuildingData(record);
            return std::static_pointer_cast<engine::Mediator>(panel);
        });
    }
}

void ResourceBuildingMediator::dipsose() {
    // Later level or type calls then skip the view through their null checks.
    _resourceView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
