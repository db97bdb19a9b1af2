#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The panel of one hero equipment slot. For now the bare full-screen panel frame.
class HeroEquipMediator : public BareFrameMediator {};

}  // namespace game
