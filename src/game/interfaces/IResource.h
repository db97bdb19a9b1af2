#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The player's resource values changed.
class IResource : public virtual IBaseInterFace {
public:
    virtual void updateResource() = 0;
};

}  // namespace game
