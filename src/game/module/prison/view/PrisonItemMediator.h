#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The panel of one prisoner. For now the bare full-screen panel frame.
class PrisonItemMediator : public BareFrameMediator {};

}  // namespace game
