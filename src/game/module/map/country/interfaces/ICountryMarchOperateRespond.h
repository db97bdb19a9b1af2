#pragma once

#include "game/interfaceCore/IBaseInterFace.h"
#include "game/module/map/country/net/MapMarchOperate.h"

namespace game {

// A successful march operation reply; each view takes the actions it cares about.
class ICountryMarchOperateRespond : public virtual IBaseInterFace {
public:
    virtual void respondMarchOperate(const MapMarchOperateReceiveVo& reply) = 0;
};

}  // namespace game
