#pragma once

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A march on the map reached its target at once.
class ICountryMarchReach : public virtual IBaseInterFace {
public:
    virtual void reachMarch(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
