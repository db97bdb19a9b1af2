#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The daily sign-in state changed.
class IDayLogin : public virtual IBaseInterFace {
public:
    virtual void updateDayLogin() = 0;
};

}  // namespace game
