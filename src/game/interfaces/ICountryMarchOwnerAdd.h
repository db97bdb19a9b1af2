#pragma once

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// One of the player's own marches was added.
class ICountryMarchOwnerAdd : public virtual IBaseInterFace {
public:
    virtual void addOwnerMarch(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
