#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The activities window. For now the bare full-screen panel frame.
class ActivitysMediator : public BareFrameMediator {};

}  // namespace game
