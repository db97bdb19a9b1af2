#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The hospital views: 0 the wounded troops changed, 1 a job was added.
class ICureRepair : public virtual IBaseInterFace {
public:
    virtual void update(int32_t type) = 0;
};

}  // namespace game
