#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The rebel-army levels arrived.
class IRebelArmy : public virtual IBaseInterFace {
public:
    virtual void updateRebelArmy() = 0;
};

}  // namespace game
