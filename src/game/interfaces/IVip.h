#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The player's VIP values changed.
class IVip : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
