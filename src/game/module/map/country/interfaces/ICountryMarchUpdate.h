#pragma once

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A march on the map changed.
class ICountryMarchUpdate : public virtual IBaseInterFace {
public:
    virtual void updateMarch(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
