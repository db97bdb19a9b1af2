#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The graveyard list changed.
class ICemeterItem : public virtual IBaseInterFace {
public:
    virtual void updateCemeterItem() = 0;
};

}  // namespace game
