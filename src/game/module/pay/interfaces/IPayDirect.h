#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The recharge tiers changed.
class IPayDirect : public virtual IBaseInterFace {
public:
    virtual void updatePayDirect() = 0;
};

}  // namespace game
