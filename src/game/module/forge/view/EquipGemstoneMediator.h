#pragma once

#include "game/customUI/mediator/BareFrameMediator.h"

namespace game {

// The gem inlay panel. For now the bare full-screen panel frame.
class EquipGemstoneMediator : public BareFrameMediator {};

}  // namespace game
