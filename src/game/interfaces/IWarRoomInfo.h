#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The marches of a rally or of the embassy arrived.
class IWarRoomInfo : public virtual IBaseInterFace {
public:
    virtual void updateWarInfo() = 0;
};

}  // namespace game
