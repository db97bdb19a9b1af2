#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A record of the stores, which lie above the interfaces: its users include it.
class MapMarchDataReceiveVo;

// One of the player's own marches was added.
class ICountryMarchOwnerAdd : public virtual IBaseInterFace {
public:
    virtual void addOwnerMarch(const MapMarchDataReceiveVo& march) = 0;
};

}  // namespace game
