#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The free-gold goals changed.
class IFreeGold : public virtual IBaseInterFace {
public:
    virtual void updateFreeGold() = 0;
};

}  // namespace game
