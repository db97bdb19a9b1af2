#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The campaign stage states changed.
class ICheckPointData : public virtual IBaseInterFace {
public:
    virtual void updateCheckPointData() = 0;
};

}  // namespace game
