#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The task views refresh.
class Itask : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
