#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A record of the stores, which lie above the interfaces: its users include it.
class MapMarchDataReceiveVo;

// A march heading for the city changed, or the watchtower's list arrived.
class IWatchTower : public virtual IBaseInterFace {
public:
    virtual void updateTime(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
