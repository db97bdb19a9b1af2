#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A frame of server marks has been taken in.
class IOpenService : public virtual IBaseInterFace {
public:
    virtual void updateOpenService() = 0;
};

}  // namespace game
