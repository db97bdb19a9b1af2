#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The activity chests changed.
class IChestAct : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
