#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A technology changed (its id), or the whole list (0).
class ITechUpdate : public virtual IBaseInterFace {
public:
    virtual void update(uint32_t techId) = 0;
};

}  // namespace game
