#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The battle report button's animation (nothing tells it yet).
class ICheckPointTween : public virtual IBaseInterFace {
public:
    virtual void updateCheckPointTween() = 0;
};

}  // namespace game
