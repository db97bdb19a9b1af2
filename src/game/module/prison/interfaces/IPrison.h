#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The prisoner lists changed.
class IPrison : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
