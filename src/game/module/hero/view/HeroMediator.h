#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The hero screen. For now the bare full-screen panel frame.
class HeroMediator : public engine::Mediator {
public:
    HeroMediator();
};

}  // namespace game
