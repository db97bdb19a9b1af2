#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The running jobs changed (the use-item panel and the job views redraw);
// also told after every accepted item reply.
class ITimeQueue : public virtual IBaseInterFace {
public:
    virtual void updateTimeQueue() = 0;
};

}  // namespace game
