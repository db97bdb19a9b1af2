#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Another player's worn pieces arrived.
class IOtherHeroEquip : public virtual IBaseInterFace {
public:
    virtual void updateOtherHeroEquip() = 0;
};

}  // namespace game
