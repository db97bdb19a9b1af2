#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The hero screen. For now the bare full-screen panel frame.
class HeroMediator : public BareFrameMediator {};

}  // namespace game
