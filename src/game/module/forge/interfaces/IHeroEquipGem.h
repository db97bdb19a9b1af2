#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The gems of own pieces may have changed (update, break down).
class IHeroEquipGem : public virtual IBaseInterFace {
public:
    virtual void updateHeroEquipGem() = 0;
};

}  // namespace game
