#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The troop counts changed (the barracks redraws).
class IBarback : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
