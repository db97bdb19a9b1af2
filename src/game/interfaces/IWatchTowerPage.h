#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The watchtower's march list changed (MarchTowerData); `type` is 0.
class IWatchTowerPage : public virtual IBaseInterFace {
public:
    virtual void update(int32_t type) = 0;
};

}  // namespace game
