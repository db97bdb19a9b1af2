#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The timed chest's window changed (created or queried).
class IChestCreate : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
