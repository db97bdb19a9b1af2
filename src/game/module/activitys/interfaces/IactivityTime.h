#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The schedule of the activities changed.
class IactivityTime : public virtual IBaseInterFace {
public:
    virtual void updateActivityTime() = 0;
};

}  // namespace game
