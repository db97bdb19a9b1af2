#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The hero's power values changed.
class IHeroPower : public virtual IBaseInterFace {
public:
    virtual void updatePower() = 0;
};

}  // namespace game
