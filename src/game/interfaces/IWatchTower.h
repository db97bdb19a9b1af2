#pragma once

#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A march heading for the city changed, or the watchtower's list arrived.
class IWatchTower : public virtual IBaseInterFace {
public:
    virtual void updateTime(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
