#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The list of alliance members to send marches to arrived whole (the market
// building and the alliance hub's reinforcement and resource-help pages).
class IMarketPlace : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
