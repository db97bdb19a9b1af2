#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The campaign battle results waiting to be seen changed.
class ICheckPointResultData : public virtual IBaseInterFace {
public:
    virtual void updateCheckPointResultData() = 0;
};

}  // namespace game
