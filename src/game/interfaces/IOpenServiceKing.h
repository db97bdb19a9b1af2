#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The first king of the server is known.
class IOpenServiceKing : public virtual IBaseInterFace {
public:
    virtual void updateOpenServiceKing() = 0;
};

}  // namespace game
