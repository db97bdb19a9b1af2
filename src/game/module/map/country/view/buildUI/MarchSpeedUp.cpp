/*
 * Creates the item panel for one march's speed-ups and hands it over for display through the
 * shared event bus.
 */
#include "game/module/map/country/view/buildUI/MarchSpeedUp.h"

#include "engine/core/Pools.h"
#include "game/common/ViewManager.h"
#include "game/module/item/view/UseItemMediator.h"

namespace game {

void MarchSpeedUp::open(const UInt64& idMarch) {
    auto items =
        engine::Mediator::create<UseItemMediator>(ITEM_SORT, 0u, UseIdObj(idMarch, true, MARCH_QUEUE));
    // Without a bus the panel is dropped unshown.
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(items));
}

}  // namespace game
