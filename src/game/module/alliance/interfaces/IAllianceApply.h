#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The player's own applications, or the invitations the player received, changed.
class IAllianceApply : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
