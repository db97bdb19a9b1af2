#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A pull ended: 10 after a ten-pull, 1 after another pull, 0 when it failed or was refused.
class IGymnons2 : public virtual IBaseInterFace {
public:
    virtual void updateGymnons2(uint32_t count) = 0;
};

}  // namespace game
