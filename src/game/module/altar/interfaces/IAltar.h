#pragma once

#include <cstdint>
#include <vector>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The altar times arrived: the values as the server sent them (altar start,
// altar end, hero level, second start, second end; fewer when shorter).
class IAltar : public virtual IBaseInterFace {
public:
    virtual void updateAltar(const std::vector<uint32_t>& values) = 0;
};

}  // namespace game
