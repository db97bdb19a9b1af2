#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A hospital or wall request was refused: the heal and repair buttons take
// back the state they had before it.
class ICureRepairError : public virtual IBaseInterFace {
public:
    virtual void updateCureError() = 0;
};

}  // namespace game
