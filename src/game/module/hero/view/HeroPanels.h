#pragma once

#include <optional>

#include "engine/core/Pools.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The skill trees' panel, which the hero screen and the level-up pop-over
// open: the skill feature sits above the hero's rules and sets it when it
// registers. Unset, nothing opens.
class HeroPanels {
public:
    static inline std::optional<PanelClass> skillPanel;

    static void openSkills() {
        if (!skillPanel) return;
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false, *skillPanel);
    }
    static void resetForTests() { skillPanel.reset(); }
};

}  // namespace game
