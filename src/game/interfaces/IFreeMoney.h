#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A recommended-alliance list has arrived whole.
class IFreeMoney : public virtual IBaseInterFace {
public:
    virtual void updateFreeMoney() = 0;
};

}  // namespace game
