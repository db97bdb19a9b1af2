#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The own pieces changed (list complete, update, delete, break down).
class IHeroEquip : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
