#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Another player's hero record was stored (OtherHeroInfomationData).
class IOtherHero : public virtual IBaseInterFace {
public:
    virtual void updateOtherHero() = 0;
};

}  // namespace game
