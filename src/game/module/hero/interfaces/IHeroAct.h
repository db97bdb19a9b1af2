#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A hero act reply other than revive, recruit and portrait arrived, with its value.
class IHeroAct : public virtual IBaseInterFace {
public:
    virtual void updateAct(uint32_t value) = 0;
};

}  // namespace game
