#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A forge order was answered.
class IForge : public virtual IBaseInterFace {
public:
    virtual void updateForge() = 0;
};

}  // namespace game
