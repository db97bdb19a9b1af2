#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The player's rank changed by a leader transfer; the management menu rebuilds.
class IAllianceManagePage : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
