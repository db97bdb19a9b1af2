#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Amounts of bag items changed: the gem lists redraw from the bag.
class IForgeGem : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
