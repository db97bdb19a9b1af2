#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The last frame of a kingdom list answer of that action arrived (ServerListData).
class IServerList : public virtual IBaseInterFace {
public:
    virtual void updateServerList(uint32_t sAction) = 0;
};

}  // namespace game
