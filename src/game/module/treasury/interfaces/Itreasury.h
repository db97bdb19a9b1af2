#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The bank's investment changed.
class Itreasury : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
