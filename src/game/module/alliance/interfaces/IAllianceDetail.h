#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The statistics of a player or an alliance have arrived (1); 0 when there is nothing.
class IAllianceDetail : public virtual IBaseInterFace {
public:
    virtual void updateDetail(int32_t type) = 0;
};

}  // namespace game
