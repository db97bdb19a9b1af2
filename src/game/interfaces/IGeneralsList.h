#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The generals list changed (the generals views refresh).
class IGeneralsList : public virtual IBaseInterFace {
public:
    virtual void updateGeneralsList() = 0;
};

}  // namespace game
