#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The active item buffs changed.
class IIncrement : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
