#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The lord hero's portrait changed; the views show it, the hero screens keep it.
class IHeroIconChange : public virtual IBaseInterFace {
public:
    virtual void changeHeroIcon(uint32_t icon) = 0;
};

}  // namespace game
