#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The embassy's list of reinforcements arrived (MarchEmbassyData).
class IEmbassy : public virtual IBaseInterFace {
public:
    virtual void updateEmbassy() = 0;
};

}  // namespace game
