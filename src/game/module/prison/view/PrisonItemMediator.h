#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The panel of one prisoner. For now the bare full-screen panel frame.
class PrisonItemMediator : public engine::Mediator {
public:
    PrisonItemMediator();
};

}  // namespace game
