#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The player's alliance membership changed; the alliance screen redraws.
class IAllianceSmallAction : public virtual IBaseInterFace {
public:
    virtual void updateSmallAction() = 0;
};

}  // namespace game
