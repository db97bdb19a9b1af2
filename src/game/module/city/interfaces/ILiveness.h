#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The day's activity points or their rewards changed.
class ILiveness : public virtual IBaseInterFace {
public:
    virtual void updateLiveness() = 0;
};

}  // namespace game
