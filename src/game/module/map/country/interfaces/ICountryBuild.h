#pragma once

#include "game/interfaceCore/IBaseInterFace.h"
#include "game/module/map/country/net/MapBuild.h"

namespace game {

// A map object was pushed (added, changed or arrived by teleport).
class ICountryBuild : public virtual IBaseInterFace {
public:
    virtual void refreshBuild(const MapBuildReceiveVo& build) = 0;
};

}  // namespace game
