#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The detail of an activity arrived.
class IactivityDefail : public virtual IBaseInterFace {
public:
    virtual void updateDefail() = 0;
};

}  // namespace game
