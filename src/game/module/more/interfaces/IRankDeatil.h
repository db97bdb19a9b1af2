#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// One ranking has arrived whole; the argument is the player's own place
// (888888 not ranked, 999999 no place).
class IRankDeatil : public virtual IBaseInterFace {
public:
    virtual void updateRankDeatil(uint32_t ownPlace) = 0;
};

}  // namespace game
