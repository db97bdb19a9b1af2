#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// An activity ranking arrived; the argument is its action (4: the history walk is complete).
class IactivityRank : public virtual IBaseInterFace {
public:
    virtual void updateRank(int32_t action) = 0;
};

}  // namespace game
