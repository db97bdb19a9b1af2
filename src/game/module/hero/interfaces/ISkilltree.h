#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A skill was levelled or a skill tree was reset; the skill trees redraw.
class ISkilltree : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
