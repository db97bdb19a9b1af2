#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The mail box: the lists of the mail store changed.
class IMail : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
