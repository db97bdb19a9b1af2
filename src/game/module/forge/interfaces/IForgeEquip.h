#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The own equipment list or the bag size changed.
class IForgeEquip : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
