#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The hero reached a new level.
class IHeroLev : public virtual IBaseInterFace {
public:
    virtual void updateLev(uint32_t lev) = 0;
};

}  // namespace game
