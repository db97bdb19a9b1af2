#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The resource aid panel, which sends the pending trade march with the chosen
// resources. For now the bare full-screen panel frame.
class MarketPlaceDeatilMediator : public BareFrameMediator {};

}  // namespace game
