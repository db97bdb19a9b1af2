#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The forge panel. For now the bare full-screen panel frame.
class ForgeMediator : public engine::Mediator {
public:
    ForgeMediator();
};

}  // namespace game
