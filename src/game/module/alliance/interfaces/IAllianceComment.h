#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// An alliance's comment board arrived whole.
class IAllianceComment : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
