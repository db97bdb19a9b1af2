#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The mini map, without the panel frame; it closes itself after a jump
// ("remove_panel" with this mediator) or with every panel.
class MiniMapMediator : public engine::Mediator {
public:
    MiniMapMediator();
};

}  // namespace game
