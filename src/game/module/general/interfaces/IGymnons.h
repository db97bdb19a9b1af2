#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The recruit screen's prices, counters, currency, featured item and free timer arrived.
class IGymnons : public virtual IBaseInterFace {
public:
    virtual void updateGymnons() = 0;
};

}  // namespace game
