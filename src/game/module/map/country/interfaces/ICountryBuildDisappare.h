#pragma once

#include "game/interfaceCore/IBaseInterFace.h"
#include "game/module/map/country/net/MapDisappare.h"

namespace game {

// A map object left; told while the map store still holds it.
class ICountryBuildDisappare : public virtual IBaseInterFace {
public:
    virtual void disappareBuild(const MapDisappareReceiveVo& removal) = 0;
};

}  // namespace game
