#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The cumulative-recharge goals may have changed (told right after the packs).
class IPayTotal : public virtual IBaseInterFace {
public:
    virtual void updateTotal() = 0;
};

}  // namespace game
