#pragma once

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// One of the player's own marches changed.
class ICountryMarchOwnerUpdate : public virtual IBaseInterFace {
public:
    virtual void updateOwnerMarch(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
