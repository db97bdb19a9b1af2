#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The alliance rallies changed (WarMassData).
class IWarRoom : public virtual IBaseInterFace {
public:
    virtual void updateWarRoom() = 0;
};

}  // namespace game
