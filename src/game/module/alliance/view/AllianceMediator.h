#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The alliance hub. For now the bare full-screen panel frame.
class AllianceMediator : public engine::Mediator {
public:
    AllianceMediator();
};

}  // namespace game
