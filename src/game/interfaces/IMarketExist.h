#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The market check succeeded: the target city has a market.
class IMarketExist : public virtual IBaseInterFace {
public:
    virtual void updateMarketExist() = 0;
};

}  // namespace game
