#include "game/module/item/view/EnergyItems.h"

#include "engine/core/Pools.h"
#include "game/core/ViewManager.h"
#include "game/data/type/ItemSortType.h"
#include "game/module/item/view/UseItemMediator.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

void EnergyItems::open() {
    auto panel = engine::Mediator::create<UseItemMediator>(ItemSortType::ITEMTYPE_SORT_SPESIAL_ADD_ENERGY);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

}  // namespace game
