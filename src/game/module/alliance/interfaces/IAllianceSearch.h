#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The search by alliance name has a whole answer in its store.
class IAllianceSearch : public virtual IBaseInterFace {
public:
    virtual void updateAllianceSearch() = 0;
};

}  // namespace game
