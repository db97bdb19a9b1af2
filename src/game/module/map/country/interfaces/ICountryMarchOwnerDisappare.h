#pragma once

#include "game/interfaceCore/IBaseInterFace.h"
#include "game/module/map/country/net/MapMarchDisappare.h"

namespace game {

// One of the player's own marches ended; told after the store dropped it.
class ICountryMarchOwnerDisappare : public virtual IBaseInterFace {
public:
    virtual void disappareOwnerMarch(const MapMarchDisappareReceiveVo& removal) = 0;
};

}  // namespace game
