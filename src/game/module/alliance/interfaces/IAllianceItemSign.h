#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The honour shop's sign-ups or records changed.
class IAllianceItemSign : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
