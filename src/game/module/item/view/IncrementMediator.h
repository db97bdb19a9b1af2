#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The buffs panel. For now the bare full-screen panel frame.
class IncrementMediator : public BareFrameMediator {};

}  // namespace game
