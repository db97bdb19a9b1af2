#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The special items of the ranking leaders changed.
class IGodWeapon : public virtual IBaseInterFace {
public:
    virtual void updateGodWeapon() = 0;
};

}  // namespace game
