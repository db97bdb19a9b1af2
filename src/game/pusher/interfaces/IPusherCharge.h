#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Told after each version answer that carries the server switches, once the
// top-up switch is applied.
class IPusherCharge : public virtual IBaseInterFace {
public:
    virtual void pusherCharge() = 0;
};

}  // namespace game
