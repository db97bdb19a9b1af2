#pragma once

#include "game/interfaceCore/IBaseInterFace.h"
#include "game/module/map/country/net/MapMarchDisappare.h"

namespace game {

// A march left the map; told while the march store still holds it.
class ICountryMarchDisappare : public virtual IBaseInterFace {
public:
    virtual void disappareMarch(const MapMarchDisappareReceiveVo& removal) = 0;
};

}  // namespace game
