#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A record the server keeps for the client was stored in full.
class IUserTmpData : public virtual IBaseInterFace {
public:
    virtual void updateUserTmpData() = 0;
};

}  // namespace game
