#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The wall-unit counts changed (the walls view redraws).
class IWallCureBuildArmy : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
