#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The gem inlay panel. For now the bare full-screen panel frame.
class EquipGemstoneMediator : public engine::Mediator {
public:
    EquipGemstoneMediator();
};

}  // namespace game
