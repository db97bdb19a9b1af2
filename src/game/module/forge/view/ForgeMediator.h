#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The forge panel. For now the bare full-screen panel frame.
class ForgeMediator : public BareFrameMediator {};

}  // namespace game
