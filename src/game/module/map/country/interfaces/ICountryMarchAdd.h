#pragma once

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A march came into view on the map.
class ICountryMarchAdd : public virtual IBaseInterFace {
public:
    virtual void addMarch(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
