#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The timed chest's state was queried: whether it can be opened.
class IChestOpen : public virtual IBaseInterFace {
public:
    virtual void updateOpen() = 0;
};

}  // namespace game
