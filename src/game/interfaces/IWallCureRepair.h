#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The wall views: 0 the traps to repair changed, 1 a job was added.
class IWallCureRepair : public virtual IBaseInterFace {
public:
    virtual void updateWall(int32_t type) = 0;
};

}  // namespace game
