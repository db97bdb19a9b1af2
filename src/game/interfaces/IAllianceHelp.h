#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The alliance help views redraw.
class IAllianceHelp : public virtual IBaseInterFace {
public:
    virtual void update(int32_t number) = 0;
};

}  // namespace game
