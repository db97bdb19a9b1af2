#pragma once

#include "game/interfaceCore/IBaseInterFace.h"
#include "game/module/map/world/net/ServerGroupScore.h"

namespace game {

// The kingdom ranking of the cross-kingdom war arrived whole.
class ISGScore : public virtual IBaseInterFace {
public:
    virtual void updateSGScore(const ServerGroupScoreReceiveVo& score) = 0;
};

}  // namespace game
