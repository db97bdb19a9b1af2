#pragma once

#include "engine/display/Mediator.h"

namespace game {

// The panel of one hero equipment slot. For now the bare full-screen panel frame.
class HeroEquipMediator : public engine::Mediator {
public:
    HeroEquipMediator();
};

}  // namespace game
