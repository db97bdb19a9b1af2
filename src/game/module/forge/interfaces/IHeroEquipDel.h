#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// An own piece was deleted.
class IHeroEquipDel : public virtual IBaseInterFace {
public:
    virtual void updateDel() = 0;
};

}  // namespace game
