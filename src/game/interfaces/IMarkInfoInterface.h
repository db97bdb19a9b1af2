#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A server mark has arrived (its id).
class IMarkInfoInterface : public virtual IBaseInterFace {
public:
    virtual void updateupdateMarkInfo(uint32_t idMask) = 0;
};

}  // namespace game
