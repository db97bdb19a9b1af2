#pragma once

#include <memory>

#include "engine/core/Pools.h"
#include "engine/display/Mediator.h"
#include "game/core/ViewManager.h"

namespace game {

// Opens a forge panel through the panel switchboard ("add_panel").
template <typename Panel>
void openForgePanel(const std::shared_ptr<Panel>& panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

}  // namespace game
