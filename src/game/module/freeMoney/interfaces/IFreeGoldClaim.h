#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The server refused a free-gold claim: the claim buttons may be pressed again.
class IFreeGoldClaim : public virtual IBaseInterFace {
public:
    virtual void updateFreeGoldClaim() = 0;
};

}  // namespace game
