#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The activities window. For now the bare full-screen panel frame.
class ActivitysMediator : public engine::Mediator {
public:
    ActivitysMediator();
};

}  // namespace game
