#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The granted titles changed.
class ITitleOperation : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
