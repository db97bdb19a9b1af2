#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The buffs panel. For now the bare full-screen panel frame.
class IncrementMediator : public engine::Mediator {
public:
    IncrementMediator();
};

}  // namespace game
