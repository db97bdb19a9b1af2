#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The roster of generals changed.
class IGeneralsList : public virtual IBaseInterFace {
public:
    virtual void updateGeneralsList() = 0;
};

}  // namespace game
