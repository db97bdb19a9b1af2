#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The list of alliances to join changed.
class IAllianceJoinList : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
