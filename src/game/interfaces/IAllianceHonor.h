#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The alliance honour changed.
class IAllianceHonor : public virtual IBaseInterFace {
public:
    virtual void upAllianceHonor() = 0;
};

}  // namespace game
