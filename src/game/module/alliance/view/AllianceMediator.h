#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The alliance hub. For now the bare full-screen panel frame.
class AllianceMediator : public BareFrameMediator {};

}  // namespace game
